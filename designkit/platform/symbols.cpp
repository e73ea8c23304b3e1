/*
 * Turns symbol names into single-glyph strings from an icon font. A fixed hash table maps each
 * name to a private-use code point, and glyph substitutes a fallback code point for names the
 * table lacks while recording those names in a set. The object is a process-wide singleton reached
 * through instance, and fontFamily loads the font file once so text showing these glyphs can
 * select it. The recorded set is exposed sorted through unmappedNames, and unmappedNamesChanged
 * fires on each newly recorded name and on clearing.
 */
#include "symbols.h"

#include <QFontDatabase>
#include <QHash>

namespace orvia {
namespace {

// An absolute path with no other location tried, so on a system without this file fontFamily gives
// an empty string.
const char* const kFontFile = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

// Name -> Material Icons code point (the Material name after each entry).
const QHash<QString, char32_t>& table() {
    // Built once, on first use. Several names share one code point, such as "cpu" and "memorychip"
    // or the four sidebar names, so a filled and an outline variant can draw the same glyph, and
    // mappedNames still lists each alias on its own. "square" is listed twice with the same value,
    // which leaves one entry. No value is 0, the value codePoint uses to mean absent, and every
    // value lies below 0x10000.
    static const QHash<QString, char32_t> map{
        {"xmark", 0xe5cd},                                    // close
        {"xmark.circle.fill", 0xe5c9},                        // cancel
        {"xmark.circle", 0xe888},                             // highlight_off
        {"xmark.octagon", 0xe99a},                            // dangerous
        {"magnifyingglass", 0xe8b6},                          // search
        {"folder", 0xe2c7},                                   // folder
        {"folder.fill", 0xe2c7},                              // folder
        {"folder.badge.plus", 0xe2cc},                        // create_new_folder
        {"folder.badge.minus", 0xeb83},                       // folder_off
        {"chevron.right", 0xe5cc},                            // chevron_right
        {"chevron.left", 0xe5cb},                             // chevron_left
        {"chevron.down", 0xe5cf},                             // expand_more
        {"chevron.up", 0xe5ce},                               // expand_less
        {"chevron.left.forwardslash.chevron.right", 0xe86f},  // code
        {"square.and.arrow.up", 0xe6b8},                      // ios_share
        {"square.and.arrow.down", 0xe171},                    // save_alt
        {"plus", 0xe145},                                     // add
        {"plus.circle.fill", 0xe147},                         // add_circle
        {"minus", 0xe15b},                                    // remove
        {"minus.circle.fill", 0xe15c},                        // remove_circle
        {"checkmark", 0xe5ca},                                // check
        {"checkmark.circle", 0xe92d},                         // check_circle_outline
        {"checkmark.circle.fill", 0xe86c},                    // check_circle
        {"checkmark.square.fill", 0xe834},                    // check_box
        {"square", 0xe835},                                   // check_box_outline_blank
        {"trash", 0xe92e},                                    // delete_outline
        {"trash.fill", 0xe872},                               // delete
        {"bin.xmark", 0xe92b},                                // delete_forever
        {"pin.fill", 0xf10d},                                 // push_pin
        {"lock.fill", 0xe897},                                // lock
        {"lock.shield", 0xe32a},                              // security
        {"shield", 0xe9e0},                                   // shield
        {"exclamationmark.triangle", 0xf083},                 // warning_amber
        {"exclamationmark.triangle.fill", 0xe002},            // warning
        {"exclamationmark.octagon", 0xe160},                  // report
        {"exclamationmark.circle", 0xe001},                   // error_outline
        {"cpu", 0xe322},                                      // memory
        {"memorychip", 0xe322},                               // memory
        {"car.fill", 0xe531},                                 // directions_car
        {"arrow.up.circle.fill", 0xf182},                     // arrow_circle_up
        {"arrow.down.right.circle", 0xf1e4},                  // south_east
        {"arrow.down.right", 0xf1e4},                         // south_east
        {"arrow.up.right", 0xf1e1},                           // north_east
        {"arrow.up", 0xe5d8},                                 // arrow_upward
        {"arrow.down", 0xe5db},                               // arrow_downward
        {"arrow.down.circle.dotted", 0xf001},                 // downloading
        {"arrow.left", 0xe5c4},                               // arrow_back
        {"arrow.right", 0xe5c8},                              // arrow_forward
        {"arrow.up.forward.app", 0xe89e},                     // open_in_new
        {"arrow.down.doc", 0xe2c4},                           // file_download
        {"arrow.left.arrow.right", 0xe915},                   // compare_arrows
        {"arrow.up.arrow.down", 0xe8d5},                      // swap_vert
        {"arrow.clockwise", 0xe5d5},                          // refresh
        {"arrow.counterclockwise", 0xe042},                   // replay
        {"arrow.uturn.backward", 0xe166},                     // undo
        {"arrow.triangle.2.circlepath", 0xe627},              // sync
        {"clock.arrow.circlepath", 0xe889},                   // history
        {"clock", 0xe8b5},                                    // schedule
        {"clock.fill", 0xefd6},                               // access_time_filled
        {"clock.badge.questionmark", 0xf17d},                 // history_toggle_off
        {"hourglass", 0xe88b},                                // hourglass_empty
        {"calendar", 0xe935},                                 // calendar_today
        {"wifi", 0xe63e},                                     // wifi
        {"airplane", 0xe539},                                 // flight
        {"stop.fill", 0xe047},                                // stop
        {"stop.circle", 0xef71},                              // stop_circle
        {"stop.circle.fill", 0xef71},                         // stop_circle
        {"pause.fill", 0xe034},                               // pause
        {"play.fill", 0xe037},                                // play_arrow
        {"record.circle", 0xe061},                            // fiber_manual_record
        {"house.fill", 0xe88a},                               // home
        {"drop", 0xe798},                                     // water_drop
        {"drop.fill", 0xe798},                                // water_drop
        {"doc.on.doc", 0xe14d},                               // content_copy
        {"doc.on.clipboard", 0xe14f},                         // content_paste
        {"doc", 0xe24d},                                      // insert_drive_file
        {"doc.text", 0xe873},                                 // description
        {"tray", 0xe156},                                     // inbox
        {"tray.and.arrow.down", 0xe168},                      // move_to_inbox
        {"tray.and.arrow.up", 0xef5f},                        // outbox
        {"tray.full", 0xe97f},                                // all_inbox
        {"archivebox", 0xe149},                               // archive
        {"sun.max.fill", 0xe430},                             // wb_sunny
        {"sun.min", 0xe518},                                  // light_mode
        {"moon.fill", 0xe51c},                                // dark_mode
        {"moon", 0xea46},                                     // nights_stay
        {"circle.lefthalf.filled", 0xeb37},                   // contrast
        {"slider.horizontal.3", 0xe429},                      // tune
        {"line.3.horizontal", 0xe5d2},                        // menu
        {"line.3.horizontal.decrease.circle", 0xe152},        // filter_list
        {"sidebar.leading", 0xf114},                          // view_sidebar
        {"sidebar.trailing", 0xf114},                         // view_sidebar
        {"photo", 0xe410},                                    // photo
        {"photo.on.rectangle", 0xe3b6},                       // collections
        {"camera.fill", 0xe412},                              // photo_camera
        {"camera.viewfinder", 0xe3b4},                        // center_focus_strong
        {"cube.transparent", 0xe9fe},                         // view_in_ar
        {"film", 0xe02c},                                     // movie
        {"video", 0xe04b},                                    // videocam
        {"music.note", 0xe405},                               // music_note
        {"waveform", 0xe1b8},                                 // graphic_eq
        {"mic.fill", 0xe029},                                 // mic
        {"person.crop.circle", 0xe853},                       // account_circle
        {"paperclip", 0xe226},                                // attach_file
        {"hand.thumbsup", 0xe9f3},                            // thumb_up_off_alt
        {"hand.thumbsup.fill", 0xe8dc},                       // thumb_up
        {"hammer", 0xe869},                                   // build
        {"hammer.fill", 0xe869},                              // build
        {"ellipsis", 0xe5d3},                                 // more_horiz
        {"circle", 0xe836},                                   // radio_button_unchecked
        {"circle.fill", 0xef4a},                              // circle
        {"circle.circle", 0xe837},                            // radio_button_checked
        {"circle.hexagongrid", 0xeaa6},                       // hive
        {"cloud", 0xe2bd},                                    // cloud
        {"checklist", 0xe6b1},                                // checklist
        {"chart.pie", 0xe6c4},                                // pie_chart
        {"chart.bar", 0xe26b},                                // bar_chart
        {"chart.xyaxis.line", 0xe6e1},                        // show_chart
        {"bubble.left", 0xe0cb},                              // chat_bubble_outline
        {"bubble.left.fill", 0xe0ca},                         // chat_bubble
        {"text.bubble.fill", 0xe0ca},                         // chat_bubble
        {"timer", 0xe425},                                    // timer
        {"shuffle", 0xe043},                                  // shuffle
        {"textformat", 0xe165},                               // text_format
        {"square.stack.3d.up", 0xe53b},                       // layers
        {"square.stack", 0xe53b},                             // layers
        {"square.grid.2x2", 0xe9b0},                          // grid_view
        {"grid", 0xe3ec},                                     // grid_on
        {"sparkles", 0xe65f},                                 // auto_awesome
        {"sparkle", 0xe3e4},                                  // flare: one star, apart from the "sparkles" cluster
        {"square.on.square", 0xe3e0},                         // filter_none
        {"cloud.fill", 0xe2bd},                               // cloud
        {"sun.max", 0xe430},                                  // wb_sunny
        {"road.lanes", 0xef3b},                               // add_road
        {"rectangle.fill", 0xe3c3},                           // crop_landscape
        {"paintpalette", 0xe40a},                             // palette
        {"paintpalette.fill", 0xe40a},                        // palette
        {"nosign", 0xe14b},                                   // block
        {"map.fill", 0xe55b},                                 // map
        {"internaldrive", 0xe1db},                            // storage
        {"externaldrive", 0xe1db},                            // storage
        {"desktopcomputer", 0xe30a},                          // computer
        {"laptopcomputer", 0xe31e},                           // laptop
        {"eye.fill", 0xe8f4},                                 // visibility
        {"eye.slash", 0xe8f5},                                // visibility_off
        {"eye.slash.fill", 0xe8f5},                           // visibility_off
        {"carrot.fill", 0xea35},                              // eco
        {"briefcase.fill", 0xe8f9},                           // work
        {"brain", 0xea4a},                                    // psychology
        {"bolt.fill", 0xea0b},                                // bolt
        {"gearshape", 0xe8b8},                                // settings
        {"gear", 0xe8b8},                                     // settings
        {"info.circle", 0xe88e},                              // info
        {"questionmark.circle", 0xe8fd},                      // help_outline
        {"questionmark.square.dashed", 0xe3c2},               // crop_free
        {"app.badge", 0xe5c3},                                // apps
        {"tag", 0xe892},                                      // label
        {"star", 0xe83a},                                     // star_border
        {"star.fill", 0xe838},                                // star
        {"heart.fill", 0xe87d},                               // favorite
        {"bell", 0xe7f4},                                     // notifications
        {"globe", 0xe80b},                                    // public
        {"link", 0xe157},                                     // link
        {"pencil", 0xe3c9},                                   // edit
        {"square.and.pencil", 0xe3c9},                        // edit
        {"speedometer", 0xe9e4},                              // speed
        {"gauge", 0xe9e4},                                    // speed
        {"cube", 0xe9fe},                                     // view_in_ar
        {"apple.logo", 0xe320},                               // laptop_mac
        {"square.grid.3x3.square", 0xe3ec},                   // grid_on
        {"circle.slash", 0xe14b},                             // block
        {"cursorarrow.click.2", 0xe762},                      // ads_click
        {"photo.badge.plus", 0xe43e},                         // add_photo_alternate
        {"play.rectangle.on.rectangle", 0xe41b},              // slideshow
        {"checkmark.seal.fill", 0xef76},                      // verified
        {"wand.and.rays", 0xe663},                            // auto_fix_high
        {"location.fill", 0xe569},                            // near_me
        {"phone.fill", 0xe0cd},                               // phone
        {"safari.fill", 0xe87a},                              // explore
        {"bag.fill", 0xf1cc},                                 // shopping_bag
        {"alarm.fill", 0xe855},                               // alarm
        {"stopwatch.fill", 0xe425},                           // timer
        {"chart.bar.fill", 0xe26b},                           // bar_chart
        {"list.bullet", 0xe241},                              // format_list_bulleted
        {"info.circle.fill", 0xe88e},                         // info
        {"xmark.octagon.fill", 0xe99a},                       // dangerous
        {"list.bullet.clipboard", 0xe85d},                    // assignment
        {"wand.and.stars", 0xe65f},                           // auto_awesome
        {"macwindow", 0xe069},                                // web_asset
        {"sidebar.left", 0xf114},                             // view_sidebar
        {"sidebar.right", 0xf114},                            // view_sidebar
        {"rectangle.topthird.inset.filled", 0xe06c},          // call_to_action
        {"rectangle.center.inset.filled", 0xe06e},            // featured_video
        {"text.bubble", 0xe625},                              // sms
        {"capsule", 0xf1c1},                                  // smart_button
        {"eyedropper", 0xe3b8},                               // colorize
        {"person.2.fill", 0xe7ef},                            // group
        {"square", 0xe835},                                   // check_box_outline_blank
        {"person.fill", 0xe7fd},                              // person
        {"pin", 0xf10d},                                      // push_pin
        {"chevron.up.chevron.down", 0xe5d7},                  // unfold_more
    };
    return map;
}

}  // namespace

// The constructor is private; the only construction here is the one in instance.
Symbols::Symbols(QObject* parent) : QObject(parent) {}

Symbols& Symbols::instance() {
    // Created on the first call with no parent and never deleted, so the same object, and with it
    // the set of unmapped names, lasts for the whole process; function-local static initialization
    // runs once even when first calls come from several threads.
    static Symbols* s = new Symbols(nullptr);
    return *s;
}

QString Symbols::fontFamily() const {
    // The lambda runs only on the first call, so the font is added to the application font
    // database once; a failure is remembered too, and the empty family is returned from then on
    // even if the file appears later.
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kFontFile));
        // addApplicationFont returns -1 when the file cannot be loaded, and a loaded font with no
        // families also leads to an empty string.
        const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        return families.isEmpty() ? QString() : families.constFirst();
    }();
    return family;
}

// A missing name gives 0 through the default passed to QHash::value; isMapped tests the same 0.
char32_t Symbols::codePoint(const QString& name) { return table().value(name, 0); }

QString Symbols::glyph(const QString& name) {
    char32_t cp = codePoint(name);
    if (cp == 0) {
        cp = fallbackCodePoint();
        // An empty name still gets the fallback glyph but is never recorded; any other name is
        // recorded and signalled once, so calling glyph with the same unknown name three times
        // inserts it and emits once.
        if (!name.isEmpty() && !m_unmapped.contains(name)) {
            m_unmapped.insert(name);
            emit unmappedNamesChanged();
        }
    }
    // Every code point in the table and the fallback lies in the Basic Multilingual Plane, so the
    // result is a single UTF-16 unit long.
    return QString::fromUcs4(&cp, 1);
}

QStringList Symbols::mappedNames() {
    // QHash keys come in no fixed order; sorting gives the same list on every call.
    QStringList names = table().keys();
    names.sort();
    return names;
}

QStringList Symbols::unmappedNames() const {
    // Copies the set into a list and sorts it, since QSet iteration order is unspecified.
    QStringList names(m_unmapped.begin(), m_unmapped.end());
    names.sort();
    return names;
}

void Symbols::clearUnmappedNames() {
    // Returning early keeps the signal from firing when nothing was removed.
    if (m_unmapped.isEmpty()) return;
    m_unmapped.clear();
    emit unmappedNamesChanged();
}

}  // namespace orvia
