// The one convention of engine queries and answers: snake_case keys, absent
// optionals left out, answers copied at once and decoded strictly.
#pragma once

#include <QByteArray>
#include <QException>
#include <QList>
#include <QString>

#include <cstdint>
#include <string>

namespace kelvaro::app {

// A decoding failure. detail() is the text shown after the caller's lead-in.
// A QException, so it travels through a QFuture unchanged.
class DecodeError : public QException {
public:
    explicit DecodeError(const QString& detail) : m_detail(detail), m_utf8(detail.toStdString()) {}
    QString detail() const { return m_detail; }
    const char* what() const noexcept override { return m_utf8.c_str(); }
    void raise() const override { throw *this; }
    DecodeError* clone() const override { return new DecodeError(*this); }

private:
    QString m_detail;
    std::string m_utf8;
};

// Copies an engine answer out of the handle's buffer at once, invalid UTF-8
// replaced by U+FFFD. Null stays a null string.
QString takeAnswer(const char* text);

// Decodes one answer record from the engine's text; specialised beside each
// record type. Throws DecodeError: malformed text, a missing required key, a
// value of the wrong type, a negative or fractional unsigned value, an
// enumeration text outside its list. Unknown keys are ignored; optional keys
// may be missing or null.
template <class T>
T decodeAnswer(const QString& answer);

// One page of rows as the engine answers it: the rows, the number of rows
// that pass the filters and the offset of the first. The models receive it
// as it is.
template <class Row>
struct PageOut {
    QList<Row> rows;
    std::int64_t total = 0;
    std::int64_t offset = 0;
};
template <class Row>
using Page = PageOut<Row>;

// Each query record has `QString encodeQuery(const Record&)` beside it:
// compact JSON, snake_case keys, absent optionals left out.

}  // namespace kelvaro::app
