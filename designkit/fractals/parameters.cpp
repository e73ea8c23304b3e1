// Presets and the small rules of the parameters and options.
#include "parameters.h"

#include <QThread>

#include <sched.h>

namespace orvia {

// Counts the CPUs in the calling process's affinity mask (pid 0 means the caller), so a process
// pinned to fewer cores gets fewer workers. If the query fails or reports zero, it falls back to
// Qt's ideal thread count, floored at 1.
int activeProcessorCount() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0) return n;
    }
    return std::max(QThread::idealThreadCount(), 1);
}

// Any threads value of 0 or below means automatic.
int resolvedWorkerCount(int threads) { return threads > 0 ? threads : activeProcessorCount(); }

MandelbrotParameters MandelbrotParameters::fromCenter(double x, double y, double span, int maxIterations,
                                                      std::optional<JuliaConstant> c) {
    return MandelbrotParameters(DoubleDouble(x), DoubleDouble(y), span, maxIterations, c);
}

// Each coordinate falls back on its own, so an unparsable x alongside a valid y still keeps that
// y.
MandelbrotParameters MandelbrotParameters::fromTexts(QStringView x, QStringView y, double span, int maxIterations) {
    return MandelbrotParameters(DoubleDouble::parse(x).value_or(DoubleDouble()),
                                DoubleDouble::parse(y).value_or(DoubleDouble()), span, maxIterations);
}

// Prints only the high part with 17 significant digits, which is enough to reproduce that double.
// The low part is not printed.
QString MandelbrotParameters::centerXText() const { return QString::asprintf("%.17g", centerX.hi); }

QString MandelbrotParameters::centerYText() const { return QString::asprintf("%.17g", centerY.hi); }

// Each preset is a function-local static, built on first use and initialised once even when first
// called concurrently. It is returned by reference, so all callers share one instance.
const MandelbrotParameters& MandelbrotParameters::home() {
    static const MandelbrotParameters p = fromCenter(-0.5, 0, 3.5, 256);
    return p;
}

const MandelbrotParameters& MandelbrotParameters::seahorseValley() {
    // Given as decimal text so that DoubleDouble::parse receives more digits than a double literal
    // could hold.
    static const MandelbrotParameters p = fromTexts(u"-0.743643887037158704752191506114774",
                                                    u"0.131825904205311970493132056385139", 0.005, 800);
    return p;
}

const MandelbrotParameters& MandelbrotParameters::elephantValley() {
    static const MandelbrotParameters p = fromCenter(0.2753, 0.006, 0.02, 600);
    return p;
}

const MandelbrotParameters& MandelbrotParameters::tripleSpiral() {
    static const MandelbrotParameters p = fromCenter(-0.088, 0.654, 0.03, 700);
    return p;
}

const MandelbrotParameters& MandelbrotParameters::misiurewiczSpiral() {
    static const MandelbrotParameters p = fromCenter(-0.77568377, 0.13646737, 0.012, 1000);
    return p;
}

const MandelbrotParameters& MandelbrotParameters::dendriteStar() {
    static const MandelbrotParameters p = fromCenter(-0.5406, 0.644, 0.02, 900);
    return p;
}

const MandelbrotParameters& MandelbrotParameters::miniMandelbrot() {
    static const MandelbrotParameters p = fromCenter(-1.7691109, 0.0053645, 0.003, 1200);
    return p;
}

const MandelbrotParameters& MandelbrotParameters::sierpinskiHome() {
    // The centre matches SierpinskiRenderer's centroid (0.5, 0.28867513459481287). Here 40 is read
    // as the detail depth, not an iteration count.
    static const MandelbrotParameters p = fromCenter(0.5, 0.28867513459481287, 1.25, 40);
    return p;
}

// sierpinskiHome is not in this list, which holds the seven Mandelbrot presets.
const QList<NamedParameters>& MandelbrotParameters::curatedPresets() {
    static const QList<NamedParameters> list{
        {QStringLiteral("Home"), home()},
        {QStringLiteral("Seahorse Valley"), seahorseValley()},
        {QStringLiteral("Elephant Valley"), elephantValley()},
        {QStringLiteral("Triple Spiral"), tripleSpiral()},
        {QStringLiteral("Misiurewicz Spiral"), misiurewiczSpiral()},
        {QStringLiteral("Dendrite Star"), dendriteStar()},
        {QStringLiteral("Mini Mandelbrot"), miniMandelbrot()},
    };
    return list;
}

// The empty string is reached only for a value outside the enum.
QString MandelbrotOptions::perturbationText(Perturbation p) {
    switch (p) {
    case Perturbation::Auto: return QStringLiteral("auto");
    case Perturbation::On: return QStringLiteral("on");
    case Perturbation::Off: return QStringLiteral("off");
    }
    return QString();
}

// Inverse of perturbationText and case-sensitive, so "Auto" gives nullopt.
std::optional<MandelbrotOptions::Perturbation> MandelbrotOptions::perturbationFromText(QStringView text) {
    if (text == u"auto") return Perturbation::Auto;
    if (text == u"on") return Perturbation::On;
    if (text == u"off") return Perturbation::Off;
    return std::nullopt;
}

// Listed in enum order for pickers.
const QList<MandelbrotOptions::Perturbation>& MandelbrotOptions::allPerturbations() {
    static const QList<Perturbation> all{Perturbation::Auto, Perturbation::On, Perturbation::Off};
    return all;
}

// Auto switches to perturbation only when the span falls below 1e-9: a span of 5e-10 gives true,
// while exactly 1e-9 gives false.
bool MandelbrotOptions::usesPerturbation(double span) const {
    switch (perturbation) {
    case Perturbation::Auto: return span < 1e-9;
    case Perturbation::On: return true;
    case Perturbation::Off: return false;
    }
    return false;
}

}  // namespace orvia
