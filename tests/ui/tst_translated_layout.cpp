// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in every language the program ships: no text is cut off and
// no two controls overlap. CTest runs it once more at 150 %.
#include "core/contrast.h"
#include "services/app_translations.h"
#include "services/settings_store.h"
#include "tests/support/temp_store.h"
#include "tests/support/window_geometry.h"
#include "ui/common/colour_conversion.h"
#include "ui/common/platform_ui.h"
#include "ui/dialogs/about_dlg.h"
#include "ui/dialogs/import_dlg.h"
#include "ui/dialogs/options_dlg.h"
#include "ui/main/picker_dlg.h"
#include "ui/main/preview_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Builds the program's windows, its message boxes and its preview in English and in the shipped
// languages, and measures whether their texts have room. The data functions supply the languages,
// and each test installs its translation before it creates anything that shows text. Two helpers
// examine a visible window and return lists of findings, so one failure names all that was found:
// one compares texts with the room the style leaves them, the other compares the places of the
// controls. The preview tests use font metrics, and for the verdicts also the pixels of a grabbed
// image.
enum class Window { Main, Import, Options, About };

// What does not fit: "text": needed x in room.
QStringList textsCutOff(const QWidget &window)
{
    QStringList cut;
    // Measures a text in the widget's own font and notes it if it exceeds the given room in either
    // direction. Without wrapping, the line breaks in the text alone decide: two lines need twice
    // the font's height and the width of the longer one.
    const auto check
        = [&cut](const QWidget *w, const QString &text, qreal room, qreal height, bool wraps) {
              // Given the widget as paint device, so the text is measured at the resolution it is
              // drawn at.
              const QFontMetricsF metrics(w->font(), w);
              qreal widest = 0;
              qreal needed = 0;
              if (wraps) {
                  // A label that breaks its lines needs each word within its width
                  // and all the lines within its height.
                  for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+"))))
                      widest = std::max(widest, metrics.horizontalAdvance(word));
                  // The rectangle is as wide as the room but practically endless downwards, so the
                  // result is the full height of the wrapped text and not one limited by the
                  // label.
                  needed = metrics
                               .boundingRect(
                                   QRectF(0, 0, room, 1e6), Qt::TextWordWrap | Qt::AlignLeft, text)
                               .height();
              } else {
                  // An empty text still splits into one line and so asks for one line's height.
                  const QStringList lines = text.split(QLatin1Char('\n'));
                  for (const QString &line : lines)
                      widest = std::max(widest, metrics.horizontalAdvance(line));
                  needed = lines.size() * metrics.height();
              }
              // Half a pixel is rounding, not a cut.
              if (widest > room + 0.5 || needed > height + 0.5)
                  cut << QStringLiteral("\"%1\": %2 x %3 in %4 x %5")
                             .arg(text)
                             .arg(widest)
                             .arg(needed)
                             .arg(room)
                             .arg(height);
          };
    // The contents rectangle leaves out frame and margins, where no text is drawn. Empty labels
    // are skipped, since they would be asked for the height of a line they do not show.
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (!label->text().isEmpty() && label->isVisible())
            check(label, label->text(), label->contentsRect().width(),
                label->contentsRect().height(), label->wordWrap());
    }
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (!button->isVisible())
            continue;
        // The room inside a button depends on the style, so the style is asked with an option
        // filled in from the button.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // Radio buttons and check boxes lose room to their indicator, and the style has a separate
        // element for each. Other buttons are measured as push buttons.
        QStyle::SubElement element = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QRadioButton *>(button))
            element = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<const QCheckBox *>(button))
            element = QStyle::SE_CheckBoxContents;
        const QRect room = button->style()->subElementRect(element, &option, button);
        // An & that marks a shortcut key is measured like any character, so the width errs on the
        // large side.
        check(button, button->text(), room.width(), room.height(), false);
    }
    for (const QGroupBox *box : window.findChildren<QGroupBox *>()) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label = box->style()->subControlRect(
            QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        // The style may size the label's rectangle by the title itself, which would then seem to
        // fit at any length. The box's width limits it: a label from 8 to 210 in a box 200 wide
        // has 192 of room, not 202.
        check(box, box->title(), std::min(label.right(), box->width()) - label.left(),
            label.height(), false);
    }
    // Every entry of a drop-down list, not only the one shown.
    for (const QComboBox *combo : window.findChildren<QComboBox *>()) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        // The style may place the text field differently in an editable list, so the option has to
        // say which kind this is.
        option.editable = combo->isEditable();
        // The part for the text alone, without the arrow. The entries are measured against this
        // field, not against the opened list.
        const QRect field = combo->style()->subControlRect(
            QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        for (int i = 0; i < combo->count(); ++i)
            check(combo, combo->itemText(i), field.width(), field.height(), false);
    }
    return cut;
}

// A name for the failure messages: the text of a button or label in quotes, otherwise the object
// name, and the class name if that is empty too.
QString describe(const QWidget *w)
{
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        return QStringLiteral("\"%1\"").arg(b->text());
    if (const auto *l = qobject_cast<const QLabel *>(w); l && !l->text().isEmpty())
        return QStringLiteral("\"%1\"").arg(l->text());
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// What lies inside a group box's frame line, in its window's coordinates.
QRect insideFrame(const QGroupBox &group)
{
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // The frame is taken to be one pixel wide, which is what the adjustment by 1 on each side
    // below removes.
    option.lineWidth = 1;
    const QRect frame = group.style()->subControlRect(
        QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &group);
    // The style answers in the group's own coordinates. A frame at (0, 6) of 200 x 100 in a group
    // at (10, 20) gives an inside that starts at (11, 27) and measures 198 x 98.
    return frame.adjusted(1, 1, -1, -1).translated(windowGeometry(group).topLeft());
}

// Where a control paints, in its window's coordinates: a button or label
// that is wider than its text leaves the rest of its box blank, and only
// the painted part can touch a frame.
QRect paintedRect(const QWidget &w)
{
    const QRect box = windowGeometry(w);
    // The widest line, rounded up so that a partly covered pixel counts as painted.
    const auto textWidth = [](const QWidget &widget, const QString &text) {
        qreal widest = 0;
        for (const QString &line : text.split(u'\n'))
            widest = qMax(widest, QFontMetricsF(widget.font()).horizontalAdvance(line));
        return qCeil(widest);
    };
    // Push buttons are left out on purpose: they paint a frame around their whole box and get the
    // full rectangle at the end.
    if (const auto *b = qobject_cast<const QAbstractButton *>(&w);
        b && (qobject_cast<const QRadioButton *>(b) || qobject_cast<const QCheckBox *>(b))) {
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        const bool radio = qobject_cast<const QRadioButton *>(b);
        const QRect contents = b->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, b);
        // From the left edge, past the indicator, to the end of the text. With contents starting
        // at 20 and a text of 60.3, rounded up to 61, the width is 81, or the box's own if that is
        // less.
        return QRect(box.x(), box.y(),
            qMin(box.width(), contents.left() + textWidth(*b, b->text())), box.height());
    }
    if (const auto *l = qobject_cast<const QLabel *>(&w); l && !l->text().isEmpty()) {
        // A label that wraps can measure wider than its box as one line; the limit then gives it
        // the full width.
        const int width = qMin(box.width(), textWidth(*l, l->text()));
        // QRect::right() is the last column inside, hence the + 1. For a box at 10, 100 wide, and
        // a text of 30, the painted part starts at 80 and ends at 109.
        if (l->alignment() & Qt::AlignRight)
            return QRect(box.right() + 1 - width, box.y(), width, box.height());
        if (l->alignment() & Qt::AlignHCenter)
            return QRect(box.x() + (box.width() - width) / 2, box.y(), width, box.height());
        return QRect(box.x(), box.y(), width, box.height());
    }
    return box;
}

// Controls that share pixels, and controls that leave the window or the
// group box they stand in (on the window, or as the group's children). A
// group box frames its controls and so is never an overlap itself.
QStringList overlaps(const QWidget &window)
{
    QList<const QWidget *> controls;
    QList<const QGroupBox *> groups;
    // A lambda cannot name itself, so it is handed itself as an argument to go down into group
    // boxes.
    const auto controlsOf = [&](const QWidget &parent, const auto &self) -> void {
        for (const QObject *child : parent.children()) {
            const auto *w = qobject_cast<const QWidget *>(child);
            // Hidden children take up no place, and a child that is a window of its own is not
            // laid out inside this one.
            if (!w || !w->isVisible() || w->isWindow())
                continue;
            if (const auto *group = qobject_cast<const QGroupBox *>(w)) {
                groups.append(group);
                self(*group, self);
            } else {
                // The children of other controls are not visited: the inner parts of a compound
                // control lie within it and would be reported as overlaps.
                controls.append(w);
            }
        }
    };
    controlsOf(window, controlsOf);
    QStringList found;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QRect a = windowGeometry(*controls[i]);
        if (!window.rect().contains(a))
            found << describe(controls[i]) + QStringLiteral(" leaves the window");
        // Starting at i + 1 compares each pair once. Rectangles that merely touch share no pixel
        // and pass: columns 0 to 49 beside 50 to 99 do not intersect.
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            if (a.intersects(windowGeometry(*controls[j])))
                found << describe(controls[i]) + QStringLiteral(" overlaps ")
                        + describe(controls[j]);
        }
        // Checked against all groups, not only the parent, because a control may be a child of the
        // window and still stand in a group box. One that lies wholly outside a group is no
        // concern of that group.
        for (const QGroupBox *group : groups) {
            if (!a.intersects(windowGeometry(*group)))
                continue;
            // Inside the frame line, not on it and not against it: what a
            // control paints keeps a gap of a pixel or two from the line.
            if (!insideFrame(*group).adjusted(2, 2, -2, -2).contains(paintedRect(*controls[i])))
                found << describe(controls[i]) + QStringLiteral(" crosses the edge of ")
                        + describe(group);
        }
    }
    return found;
}

} // namespace

class TestTranslatedLayout : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void everyTextFits_data();
    void everyTextFits();
    void messageBoxesFit_data();
    void messageBoxesFit();
    void previewLinesFit_data();
    void previewLinesFit();
    void verdictsShowBesideTheLines_data();
    void verdictsShowBesideTheLines();
};

void TestTranslatedLayout::cleanup()
{
    // The windows are locals of the tests and gone by now; one that is left over would count
    // against the test that opened it.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestTranslatedLayout::everyTextFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Window>("window");
    QStringList languages = AppTranslations::shippedLanguages();
    // English is added by hand, here and in the other data functions, so the source texts are
    // tested as well.
    languages.prepend(QStringLiteral("en"));
    const std::pair<const char *, Window> windows[] = {{"main", Window::Main},
        {"import", Window::Import}, {"options", Window::Options}, {"about", Window::About}};
    for (const QString &language : std::as_const(languages)) {
        for (const auto &[name, window] : windows)
            QTest::addRow("%s %s", qPrintable(language), name) << language << window;
    }
}

void TestTranslatedLayout::everyTextFits()
{
    QFETCH(QString, language);
    QFETCH(Window, window);
    // Declared before the window, as is the store below, so both outlive it: locals are destroyed
    // in reverse order.
    AppTranslations translations;
    translations.install({language});
    // If a translation failed to load, the window would appear in English and could pass under the
    // wrong name.
    if (language != u"en")
        QCOMPARE(translations.language(), language);

    TempStore temp;
    temp.store().EnsureDefaultSettings();
    std::unique_ptr<TemplateDialog> dlg;
    switch (window) {
    case Window::Main:
        dlg = std::make_unique<CPickerDlg>(temp.store());
        break;
    case Window::Import:
        dlg = std::make_unique<CImportDlg>();
        break;
    case Window::Options:
        dlg = std::make_unique<COptionsDlg>();
        break;
    case Window::About:
        dlg = std::make_unique<CAboutDlg>();
        break;
    }
    dlg->show();
    // Needed for the checks to mean anything: textsCutOff() skips hidden labels and buttons, and
    // overlaps() skips hidden controls, so an unshown window would pass with nothing examined.
    QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    const QStringList cut = textsCutOff(*dlg);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    const QStringList overlapping = overlaps(*dlg);
    QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QStringLiteral("; "))));
}

void TestTranslatedLayout::previewLinesFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    for (const QString &language : AppTranslations::shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The preview paints its lines clipped to their places: each line in the
// widest of its fonts, bold and italic, in every face the options offer.
void TestTranslatedLayout::previewLinesFit()
{
    QFETCH(QString, language);
    AppTranslations translations;
    translations.install({language});
    TempStore temp;
    temp.store().EnsureDefaultSettings();
    CPickerDlg dlg(temp.store());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const auto *panel = dlg.findChild<PreviewPanel *>();
    QVERIFY(panel);
    // Gathered over all three faces before the check, so one failure lists every line that is too
    // wide.
    QStringList cut;
    for (const char *face : {"Arial", "Times New Roman", "Courier New"}) {
        FontRecord record;
        record.faceName = QString::fromLatin1(face);
        record.weight = 700;
        record.italic = 1;
        record.underline = 1;
        // The font is made for the panel's resolution and measured on the panel, so widths and
        // line rectangles are in the same units.
        const QFontMetricsF metrics(previewFont(record, panel->logicalDpiY()), panel);
        for (const PreviewPanel::Line &line : PreviewPanel::kLines) {
            const QString text = PreviewPanel::PreviewPanel::lineText(line.element);
            const qreal width = metrics.horizontalAdvance(text);
            if (width > line.rect.width() + 0.5)
                cut << QStringLiteral("\"%1\" in %2: %3 in %4")
                           .arg(text, record.faceName)
                           .arg(width)
                           .arg(line.rect.width());
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

void TestTranslatedLayout::verdictsShowBesideTheLines_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("vision");
    QStringList languages = AppTranslations::shippedLanguages();
    languages.prepend(QStringLiteral("en"));
    for (const QString &language : std::as_const(languages)) {
        // Two rows for each language: the simulated colours change the figures and the ink, so the
        // verdicts are checked with and without them.
        QTest::addRow("%s", qPrintable(language)) << language << int(Vision::Normal);
        QTest::addRow("%s, deuteranopia", qPrintable(language))
            << language << int(Vision::Deuteranopia);
    }
}

// Each line's verdict at its right end: inside the line, after the line's
// text in the default face (and in Times New Roman), its figure in the
// language's form and of the colours shown, its ink standing out from the
// background by at least 4.5:1. Pixels are read at the scale of the run.
void TestTranslatedLayout::verdictsShowBesideTheLines()
{
    QFETCH(QString, language);
    QFETCH(int, vision);
    AppTranslations translations;
    translations.install({language});
    TempStore temp;
    temp.store().EnsureDefaultSettings();
    using namespace SettingsNames;
    // A dark background: AAA, AA, and two that fail (one of them would be
    // written 4.50 if it were rounded).
    const std::pair<const char *, COLORREF> colours[] = {
        {"BGCOLOR", 0x202020},
        {"TEXT", 0xFFFFFF},
        {"LINK", 0x909090},
        {"VLINK", 0x7A7A7A},
        {"ALINK", 0x2020C0},
    };
    // Written before the dialog is created. On this background white has a contrast of about
    // 16.3:1 and the grey 0x909090 about 5.1:1, so different verdicts are drawn in one run.
    for (const auto &[name, colour] : colours)
        temp.store().WriteProfileInt(kColourValues, QLatin1String(name), int(colour));
    temp.store().WriteProfileInt(kSettings, kVision, vision);
    // The font is stored first and a new dialog is then made for each value, so that the dialog
    // starts with that font.
    for (int font : {0, 1}) {
        temp.store().WriteProfileInt(kSettings, kFont, font);
        CPickerDlg dlg(temp.store());
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const PreviewPanel *panel = dlg.preview();
        // This test does not set the option itself but relies on the default settings to show the
        // verdicts; without them there would be nothing to measure below.
        QVERIFY(panel->showsContrast());
        const QImage image = dlg.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = image.devicePixelRatio();
        // Turns a rectangle of the window into pixels of the image. The corners of a QRect are
        // inclusive, so the far one is moved out by one, scaled and moved back: at a ratio of 1.5,
        // columns 10 to 19 become 15 to 29, which is 15 pixels for 10.
        const auto pixels = [&](const QRect &r) {
            return QRect((QPointF(r.topLeft()) * ratio).toPoint(),
                (QPointF(r.bottomRight() + QPoint(1, 1)) * ratio).toPoint() - QPoint(1, 1));
        };
        // The colour as the preview shows it, with any simulated deficiency applied, since that is
        // what the image contains.
        const COLORREF background = panel->previewColour(ColourElement::BGCOLOR);
        const QString point = QLocale().decimalPoint();
        for (const PreviewPanel::Line &line : PreviewPanel::kLines) {
            const QString what
                = QStringLiteral("%1, font %2").arg(PreviewPanel::lineText(line.element)).arg(font);
            const QRect verdict = panel->verdictRect(line.element);
            QVERIFY2(line.rect.contains(verdict), qPrintable(what));
            // The gap is compared with the background colour further down, which holds only within
            // the filled area.
            QVERIFY2(PreviewPanel::kFill.contains(verdict), qPrintable(what));
            // The verdict has a font of its own, whatever face the line beside it uses.
            const QFontMetricsF metrics(PreviewPanel::verdictFont(panel->logicalDpiY()), panel);
            QVERIFY2(metrics.horizontalAdvance(panel->verdictText(line.element))
                    <= verdict.width() + 0.5,
                qPrintable(what));
            // The plain text and the three links have separate fonts, so the width has to be taken
            // from the one that belongs to the line.
            const FontRecord record
                = line.element == ColourElement::TEXT ? dlg.textFont() : dlg.linkFont();
            const QFontMetricsF text(previewFont(record, panel->logicalDpiY()), panel);
            // The text must end before the right edge of the part of the line that is kept for it.
            QVERIFY2(line.rect.left() + text.horizontalAdvance(PreviewPanel::lineText(line.element))
                    < panel->textRect(line.element).right(),
                qPrintable(what + QStringLiteral(" runs into its verdict")));

            // The figure of the colours shown, in the language's form.
            const double shown = ShownContrastRatio(
                ContrastRatio(panel->previewColour(line.element), background), kContrastAA);
            // Two decimals with the locale's separator: a shown ratio of 5.1 is looked for as
            // "5.10:1" or "5,10:1".
            QVERIFY2(panel->verdictText(line.element)
                         .contains(QLocale().toString(shown, 'f', 2) + QStringLiteral(":1")),
                qPrintable(panel->verdictText(line.element)));
            QVERIFY(panel->verdictText(line.element).contains(point));

            // Drawn in an ink that passes against the background, and only
            // there: the line beyond its text and around the verdict is bare.
            double best = 1;
            // The edges of letters are blends of ink and background with less contrast, so only
            // the best pixel counts. The search starts at 1, the contrast of a colour with itself,
            // so a verdict that was not drawn fails.
            const QRect at = pixels(verdict);
            for (int y = at.top(); y <= at.bottom(); ++y) {
                for (int x = at.left(); x <= at.right(); ++x)
                    best = std::max(
                        best, ContrastRatio(toColourRef(QColor(image.pixel(x, y))), background));
            }
            QVERIFY2(best >= kContrastAA, qPrintable(what));
            const QColor ink = panel->verdictInk();
            // Checks the ink the panel reports, apart from the pixels, which could also pass
            // through some other colour drawn there.
            QVERIFY(ContrastRatio(toColourRef(ink), background) >= kContrastAA);
            // From just after the text's part of the line up to the verdict. The column directly
            // before the verdict is left out, which leaves a margin for rounding and for letters
            // that reach over their edge.
            const QRect gap
                = pixels(QRect(QPoint(panel->textRect(line.element).right() + 1, verdict.top()),
                    QPoint(verdict.left() - 2, verdict.bottom())));
            for (int y = gap.top(); y <= gap.bottom(); ++y) {
                for (int x = gap.left(); x <= gap.right(); ++x)
                    QVERIFY2(toColourRef(QColor(image.pixel(x, y))) == background,
                        qPrintable(what + QStringLiteral(": a pixel before the verdict")));
            }
        }
    }
}

void TestTranslatedLayout::messageBoxesFit_data()
{
    QTest::addColumn<QString>("language");
    QStringList languages = AppTranslations::shippedLanguages();
    languages.prepend(QStringLiteral("en"));
    for (const QString &language : std::as_const(languages))
        QTest::newRow(qPrintable(language)) << language;
}

// The longest questions and messages through Qt's own message box, with its
// buttons in the language (Qt's catalogue).
void TestTranslatedLayout::messageBoxesFit()
{
    QFETCH(QString, language);
    AppTranslations translations;
    translations.install({language});

    struct Message
    {
        // Context and text are the key into the catalogue and have to match the program's source
        // strings exactly, line breaks included. If they do not, translate() returns the English
        // text and that is what gets measured.
        const char *context, *text, *caption;
        QMessageBox::StandardButtons buttons;
    };
    const Message messages[] = {
        {"CPickerDlg", "Are you sure you want to convert all\ncurrent colours to web-safe values?",
            "Confirm colour changes", QMessageBox::Yes | QMessageBox::No},
        {"CPickerDlg", "Convert all imported colours to web-safe values?", "Confirm colour changes",
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
        {"TagImport",
            "The <BODY> tag in the file you specified was not valid\nor did not contain any "
            "colour attributes.\nNo values have been imported.",
            "Error importing tag", QMessageBox::Ok},
    };
    for (const Message &m : messages) {
        QStringList problems;
        bool seen = false;
        // messageBox() does not return while the box is open, so the check is queued beforehand
        // and runs inside the box's own event loop. The captured references stay valid, as the
        // call ends before they go out of scope.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = true;
            // Only stored here and verified after the call: a failing QVERIFY inside the lambda
            // would leave it before the box is closed.
            problems = textsCutOff(*box);
            // Ends the box's event loop so that messageBox() returns. The result is not used, so
            // Ok serves for the Yes and No questions too.
            box->done(QMessageBox::Ok);
        });
        PlatformUi::instance().messageBox(nullptr, QCoreApplication::translate(m.context, m.text),
            QCoreApplication::translate(m.context, m.caption), QMessageBox::Question, m.buttons);
        // Without this, a box that was never found would look the same as one without problems.
        QVERIFY(seen);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }
}

QTEST_MAIN(TestTranslatedLayout)
#include "tst_translated_layout.moc"
