// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its parts, the one refresh table, channel editing,
// web-safe mode, the copy buttons and Exit; imports from the import dialog,
// a dropped file, a paste and the command line, "Create Page...",
// "Options..." and the About box.
#include "ui/main/picker_dlg.h"

#include "core/body_tag.h"
#include "core/css_colour.h"
#include "core/page_text.h"
#include "res/app_icon.h"
#include "res/resource.h"
#include "res/string_table.h"
#include "services/page_file_writer.h"
#include "services/picker_settings.h"
#include "ui/common/colour_conversion.h"
#include "ui/common/platform_ui.h"
#include "ui/common/radio_group_focus.h"
#include "ui/dialogs/about_dlg.h"
#include "ui/dialogs/options_dlg.h"
#include "ui/main/accessible_factory.h"
#include "ui/main/action_notice.h"
#include "ui/main/channel_bar.h"
#include "ui/main/colour_paste.h"
#include "ui/main/colour_swatch.h"
#include "ui/main/colour_value_menu.h"
#include "ui/main/contrast_raise.h"
#include "ui/main/edit_run_watch.h"
#include "ui/main/hex_box_paste.h"
#include "ui/main/page_colour_write.h"
#include "ui/main/picker_controls.h"
#include "ui/main/picker_dlg_accessible.h"
#include "ui/main/preview_panel.h"
#include "ui/main/right_button_rule.h"
#include "ui/main/screen_pick.h"
#include "ui/main/tag_box_menu.h"
#include "ui/main/tag_import.h"
#include "ui/main/upper_case_validator.h"
#include "ui/main/window_keys.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace {

// Control, string
constexpr std::array<std::pair<int, int>, 11> kToolTips {{
    {IDC_BACKGROUND, IDS_TIP_BACKGROUND},
    {IDC_TEXT, IDS_TIP_TEXT},
    {IDC_LINK, IDS_TIP_LINK},
    {IDC_VLINK, IDS_TIP_VLINK},
    {IDC_ALINK, IDS_TIP_ALINK},
    {IDC_COPY_VALUE, IDS_TIP_COPY_VALUE},
    {IDC_COPY_TAG, IDS_TIP_COPY_TAG},
    {IDC_CREATE_PAGE, IDS_TIP_CREATE_PAGE},
    {IDC_CHOOSE_COLOUR, IDS_TIP_CHOOSE_COLOUR},
    {IDC_IMPORT, IDS_TIP_IMPORT},
    {IDC_WEBSAFE, IDS_TIP_WEBSAFE},
}};

// The preview faces, indexed by "Font".
constexpr std::array<const char *, 3> kFaceNames {"Arial", "Times New Roman", "Courier New"};

// The title of the preview's group as the template gives it, before
// translation; the title names the simulated vision after it.
constexpr const char *kPreviewTitle = QT_TRANSLATE_NOOP("CPickerDlg", "Preview");

// Six hexadecimal digits typed into one hex box are a whole colour.
constexpr qsizetype kWholeColourDigits = 6;

// Three to six hexadecimal digits: more than a channel, on the way to a
// whole colour.
bool isWholeColourTyped(const QString &text)
{
    if (text.size() < 3 || text.size() > kWholeColourDigits)
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f');
    });
}

std::uint8_t channelOf(COLORREF colour, int shift)
{
    return static_cast<std::uint8_t>((colour >> shift) & 0xFF);
}

void showMessage(
    QWidget *parent, const QString &text, const QString &caption, QMessageBox::Icon icon)
{
    PlatformUi::instance().messageBox(parent, text, caption, icon, QMessageBox::Ok);
}

} // namespace

CPickerDlg::CPickerDlg(SettingsStore &store, QWidget *parent)
    : TemplateDialog(IDD_PICKER_DIALOG, parent)
    , m_rcSwatchFrame(ColourSwatch::kFrame)
    , m_store(store)
    , m_settings(store)
    , m_state(m_settings.colours(), m_settings.webSafe())
{
    // A window of its own in the task bar, with a minimise box but no
    // maximise box; TemplateDialog has already fixed its size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    installAccessibleFactory<CPickerDlg, PickerDlgAccessible>();
    m_strBodyTag = QString::fromStdString(FormatBodyTag(m_state.colours()));
    createParts();

    // Ten points, regular; the face and the link record are the options'.
    m_lfText = FontRecord {100, 400, 0, 0, QString()};
    BuildPreviewFonts();
    readVision();
    m_preview->setShowsContrast(m_settings.showsContrast());

    m_hIcon = applicationWindowIcon();
}

CPickerDlg::~CPickerDlg()
{
    // The boxes lose the focus as the window's children go, after the
    // window's own parts are gone.
    for (const Channel &c : kChannels)
        disconnect(GetDlgItem(c.hexBox), nullptr, this, nullptr);
}

PickBackend *CPickerDlg::screenPicker() const
{
    return m_pick->picker();
}

// The parts that paint themselves, the bars in their template places, and
// the collaborators that act on the colours.
void CPickerDlg::createParts()
{
    for (const Channel &c : kChannels) {
        replaceDlgItem(c.bar, new ChannelBar(m_state, c));
        GetDlgItem(c.hexBox)->setAccessibleName(
            //: A screen reader's name of a channel's hex box: "Red, hexadecimal"
            tr("%1, hexadecimal").arg(tr(c.name)));
    }

    // The swatch after the channel controls; the preview after the buttons
    // of "HTML Text", in the order of the window's groups.
    m_swatch = new ColourSwatch(m_state, this);
    QWidget::setTabOrder(GetDlgItem(IDC_BLUE_HEX), m_swatch);
    m_preview = new PreviewPanel(m_state, this);
    QWidget::setTabOrder(GetDlgItem(IDC_CREATE_PAGE), m_preview);
    m_previewGroup = dlgItem<QGroupBox>(IDC_PREVIEW_GROUP);

    m_paste = new ColourPaste(m_state, this);
    m_pick = new ScreenPick(m_state, this);
    m_contrast = new ContrastRaise(m_state, this);
    m_import = new TagImport(m_state, this);
    connect(m_paste, &ColourPaste::tagPasted, m_import, &TagImport::importPastedTag);
    m_valueMenu = new ColourValueMenu(
        dlgItem<QLineEdit>(IDC_COLOUR_VALUE), m_state, *m_paste, *m_pick, *m_contrast);
    auto *pageWrite = new PageColourWrite(m_state, this);
    connect(m_import, &TagImport::pageImported, pageWrite, &PageColourWrite::setLastImported);
    new TagBoxMenu(
        dlgItem<QPlainTextEdit>(IDC_BODY_TAG), m_state, [this] { return lowercaseTags(); },
        [pageWrite] { pageWrite->run(); });

    // Every control exists now: those that watch them all come last.
    QList<QLineEdit *> hexBoxes;
    for (const Channel &c : kChannels)
        hexBoxes.append(dlgItem<QLineEdit>(c.hexBox));
    new WindowKeys(this, m_state, *m_paste, *m_pick, {hexBoxes.cbegin(), hexBoxes.cend()});
    new HexBoxPaste(m_state, *m_paste, hexBoxes, this);
    m_rightButton = new RightButtonRule(this);
    connect(m_rightButton, &RightButtonRule::aboutRequested, this, &CPickerDlg::OnRButtonUp);
    new EditRunWatch(this, m_state);

    connect(&m_state, &ColourEditor::changed, this, &CPickerDlg::showChange);
    // Undo and redo leave the focus where it is: a screen reader's user hears
    // what they did.
    connect(&m_state, &ColourEditor::undone, this,
        [this](const QString &step) { ActionNotice::tell(this, ActionNotice::undone(step)); });
    connect(&m_state, &ColourEditor::redone, this,
        [this](const QString &step) { ActionNotice::tell(this, ActionNotice::redone(step)); });
}

bool CPickerDlg::OnInitDialog()
{
    TemplateDialog::OnInitDialog();
    connectControls();

    setAcceptDrops(true);
    // A file dropped on a hex box is meant for the window as much as one
    // dropped beside it; the box would take the file's name as text.
    for (const Channel &c : kChannels)
        GetDlgItem(c.hexBox)->setAcceptDrops(false);
    setWindowIcon(m_hIcon);

    dlgItem<QRadioButton>(IDC_BACKGROUND)->setChecked(true);

    if (!m_importFileBytes.isEmpty())
        ImportFile(m_importFileBytes, false, false);
    else if (!m_strImportFile.isEmpty())
        ImportTag(m_strImportFile, false, false, false);
    // What the window opened with is where undo ends.
    m_state.clearHistory();

    showWebSafe();
    ApplyTagCase();
    RefreshDisplay(true, true, true);

    for (const auto &[id, string] : kToolTips)
        GetDlgItem(id)->setToolTip(loadString(string));

    m_bReady = true;
    return true;
}

void CPickerDlg::connectControls()
{
    connect(dlgItem<QPushButton>(IDOK), &QPushButton::clicked, this, &CPickerDlg::saveAndExit);
    QList<QAbstractButton *> elementGroup;
    for (int i = 0; i < kColourElementCount; ++i) {
        const auto element = static_cast<ColourElement>(i);
        auto *button = dlgItem<QRadioButton>(kElementButtons[static_cast<std::size_t>(i)]);
        // The change of the check, not the click: a screen reader's "Toggle"
        // checks the button without clicking it. The window's own check of
        // the element shown is no change.
        connect(button, &QRadioButton::toggled, this, [this, element, button](bool on) {
            if (on && m_bReady && element != m_state.currentElement())
                m_state.selectElement(element, button);
        });
        elementGroup.append(button);
    }
    // One tab stop; the arrow keys click the next element.
    new RadioGroupFocus(elementGroup, this);
    connect(
        dlgItem<QPushButton>(IDC_COPY_VALUE), &QPushButton::clicked, this, &CPickerDlg::copyValue);
    connect(dlgItem<QPushButton>(IDC_COPY_TAG), &QPushButton::clicked, this, &CPickerDlg::copyTag);
    connect(
        dlgItem<QPushButton>(IDC_CREATE_PAGE), &QPushButton::clicked, this, &CPickerDlg::WritePage);
    connect(dlgItem<QPushButton>(IDC_CHOOSE_COLOUR), &QPushButton::clicked, this,
        &CPickerDlg::OnChooseColour);
    connect(
        dlgItem<QPushButton>(IDC_OPTIONS), &QPushButton::clicked, this, &CPickerDlg::showOptions);
    connect(dlgItem<QPushButton>(IDC_IMPORT), &QPushButton::clicked, this,
        &CPickerDlg::importWithDialog);
    // The change of the check, as for the element buttons; the window's own
    // check of the mode is no change.
    connect(dlgItem<QCheckBox>(IDC_WEBSAFE), &QCheckBox::toggled, this, [this](bool on) {
        if (m_bReady && on != m_state.isWebSafe())
            OnWebSafe();
    });

    for (const Channel &c : kChannels) {
        auto *box = dlgItem<QLineEdit>(c.hexBox);
        box->setValidator(new UpperCaseValidator(box));
        connect(box, &QLineEdit::textChanged, this, [this, c] {
            if (m_bReady && !m_bShowingHex)
                OnHexChanged(c.hexBox, channelOf(m_state.currentColour(), c.shift));
        });
        connect(box, &QLineEdit::editingFinished, this, [this, c] { OnHexLeft(c.hexBox); });
    }

    // F1 opens the About box too, for those who do not use a mouse.
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &CPickerDlg::OnRButtonUp);
}

// What each change shows: the refresh table of the window, in one place.
void CPickerDlg::showChange(ColourSet::Changes changes, QObject *source)
{
    if (!m_bReady)
        return;
    if (changes & ColourEditor::WebSafeChanged)
        showWebSafe();
    if (changes & ColourEditor::ElementChanged)
        showElement();

    if (changes & ColourEditor::AllColoursChanged) {
        RefreshDisplay(true, true, true);
        return;
    }
    if (!(changes & (ColourEditor::ElementChanged | ColourEditor::ColourChanged))) {
        RefreshDisplay(false, false, false); // the mode alone
        return;
    }
    // A hex box's change comes from its user (the window's own rewrites of
    // the boxes are no changes), focused or not, as a screen reader may set
    // the text: all but the three boxes show it, which stay as they are
    // typed. A bar refreshes the window for its own change only while it
    // has the focus.
    for (const Channel &c : kChannels) {
        if (source == GetDlgItem(c.hexBox)) {
            RefreshDisplay(true, false, false);
            return;
        }
        if (source == GetDlgItem(c.bar)) {
            if (focusWidget() == source)
                RefreshDisplay(true, true, false);
            return;
        }
    }
    RefreshDisplay(true, true, false);
}

void CPickerDlg::showWebSafe()
{
    const bool webSafe = m_state.isWebSafe();
    dlgItem<QCheckBox>(IDC_WEBSAFE)->setChecked(webSafe);
    for (const Channel &c : kChannels)
        dlgItem<QLineEdit>(c.hexBox)->setReadOnly(webSafe);
    // Derived, never stored: the chooser cannot give a web-safe colour.
    GetDlgItem(IDC_CHOOSE_COLOUR)->setEnabled(!webSafe);
}

// The element's button is checked; when another button of the group has the
// focus (an undo chose the element), the focus goes with the check, so that
// the arrow keys go on from the element shown.
void CPickerDlg::showElement()
{
    const auto index = static_cast<std::size_t>(m_state.currentElement());
    auto *button = dlgItem<QRadioButton>(kElementButtons[index]);
    button->setChecked(true);
    QWidget *focus = focusWidget();
    const bool inGroup = std::any_of(kElementButtons.begin(), kElementButtons.end(),
        [this, focus](int id) { return focus && GetDlgItem(id) == focus; });
    if (inGroup && focus != button)
        button->setFocus(Qt::OtherFocusReason);
}

void CPickerDlg::RefreshDisplay(bool bUpdateTag, bool bUpdateHex, bool bWholePreview)
{
    const COLORREF colour = m_state.currentColour();

    for (const Channel &c : kChannels) {
        dlgItem<QLabel>(c.label)->setText(
            QString::fromStdString(FormatDecimalChannel(channelOf(colour, c.shift))));
    }
    if (bUpdateHex) {
        // The boxes show the model; what is written into them here is no
        // edit of the user's, and must not come back as a change.
        m_bShowingHex = true;
        for (const Channel &c : kChannels) {
            dlgItem<QLineEdit>(c.hexBox)->setText(
                QString::fromStdString(FormatHexChannel(channelOf(colour, c.shift))));
        }
        m_bShowingHex = false;
    }
    for (const Channel &c : kChannels)
        dlgItem<ChannelBar>(c.bar)->showChannel(channelOf(colour, c.shift));

    dlgItem<QLineEdit>(IDC_COLOUR_VALUE)
        ->setText(inBoxCase(QString::fromStdString(FormatColourValue(colour))));
    if (bUpdateTag) {
        m_strBodyTag = QString::fromStdString(FormatBodyTag(m_state.colours()));
        dlgItem<QPlainTextEdit>(IDC_BODY_TAG)->setPlainText(inBoxCase(m_strBodyTag));
    }

    m_swatch->showColour();
    m_preview->showColours(m_state.currentElement(), bWholePreview);
}

void CPickerDlg::copyValue()
{
    auto *box = dlgItem<QLineEdit>(IDC_COLOUR_VALUE);
    box->selectAll();
    box->copy();
}

void CPickerDlg::copyTag()
{
    auto *box = dlgItem<QPlainTextEdit>(IDC_BODY_TAG);
    box->selectAll();
    box->ensureCursorVisible();
    box->copy();
}

void CPickerDlg::saveAndExit()
{
    m_settings.saveOnExit(m_state.isWebSafe(), m_state.colours());
    accept();
}

// Any text that reaches a box, typed, pasted or set by a screen reader or
// voice control (which may write into a read-only box): one or two digits
// are the channel, snapped in web-safe mode; three to five wait for the
// sixth, which makes a whole colour of the three channels; anything else is
// put back with a beep.
void CPickerDlg::OnHexChanged(int id, std::uint8_t nOld)
{
    const QString restore = QString::fromStdString(FormatHexChannel(nOld));
    auto *box = dlgItem<QLineEdit>(id);
    const QString text = box->text();
    std::uint8_t value = 0;
    if (ParseHexChannel(text.toStdString(), value)) {
        const auto snapped
            = static_cast<std::uint8_t>(m_state.isWebSafe() ? SnapChannel(value) : value);
        for (const Channel &c : kChannels) {
            if (c.hexBox == id)
                m_state.setChannel(c.shift, snapped, box);
        }
        if (snapped != value)
            RefreshDisplay(false, true, false);
        return;
    }
    if (isWholeColourTyped(text)) {
        if (text.size() == kWholeColourDigits) {
            // A step of its own, and every box shows its channel.
            const std::optional<COLORREF> colour = ParseCssColour(text.toStdString());
            if (colour)
                m_state.setCurrentColour(
                    *colour, QCoreApplication::translate("ColourState", "Type a colour"));
        }
        return;
    }
    box->setText(restore);
    PlatformUi::instance().beep();
}

// A box left with three to five digits, half a colour, shows its channel
// again.
void CPickerDlg::OnHexLeft(int id)
{
    auto *box = dlgItem<QLineEdit>(id);
    if (!isWholeColourTyped(box->text()) || box->text().size() == kWholeColourDigits)
        return;
    RefreshDisplay(false, true, false);
    PlatformUi::instance().beep();
}

void CPickerDlg::OnChooseColour()
{
    const std::optional<QColor> chosen
        = PlatformUi::instance().chooseColour(this, toQColor(m_state.currentColour()));
    if (!chosen || !chosen->isValid())
        return;
    // The chooser cannot be reached in web-safe mode, so nothing is snapped.
    m_state.setCurrentColour(toColourRef(*chosen), tr("Choose a colour"));
}

void CPickerDlg::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_rcSwatchFrame.contains(event->position().toPoint())
        && !m_state.isWebSafe()) {
        OnChooseColour();
    }
    TemplateDialog::mouseDoubleClickEvent(event);
}

void CPickerDlg::OnWebSafe()
{
    if (!m_state.isWebSafe()) {
        const QMessageBox::StandardButton answer = PlatformUi::instance().messageBox(this,
            tr("Are you sure you want to convert all\n"
               "current colours to web-safe values?"),
            tr("Confirm colour changes"), QMessageBox::Question,
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            dlgItem<QCheckBox>(IDC_WEBSAFE)->setChecked(false);
            return;
        }
    }
    ToggleWebSafe();
}

// Switching on snaps all five colours, switching off changes none; either is
// one step, and the controls follow the mode.
void CPickerDlg::ToggleWebSafe()
{
    m_state.setWebSafe(!m_state.isWebSafe());
}

bool CPickerDlg::event(QEvent *event)
{
    // A tooltip event reaches the window when no control under the pointer
    // has a tooltip of its own: over the swatch and the preview, which let
    // the mouse through, the group boxes, the labels and the background.
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (!m_preview->showToolTip(help) && !m_swatch->showToolTip(help)) {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return TemplateDialog::event(event);
}

// A release that reaches the window itself (the press was on its surface)
// goes by the same rule as one on a control.
void CPickerDlg::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton
        && m_rightButton->opensAbout(event->position().toPoint()))
        OnRButtonUp();
    TemplateDialog::mouseReleaseEvent(event);
}

void CPickerDlg::BuildPreviewFonts()
{
    m_lfText.faceName
        = QString::fromLatin1(kFaceNames[static_cast<std::size_t>(m_settings.previewFont())]);
    m_lfLink = m_lfText;
    m_lfLink.underline = static_cast<quint8>(m_settings.underlinedLinks());
    m_lfLink.italic = static_cast<quint8>(m_settings.italicLinks());
    m_lfLink.weight = m_settings.boldLinks() ? 700 : 400;
    m_preview->setFonts(m_lfText, m_lfLink);
}

void CPickerDlg::ApplyTagCase()
{
    m_bLowerCaseBoxes = lowercaseTags();
    m_valueMenu->setLowerCase(m_bLowerCaseBoxes);
}

bool CPickerDlg::lowercaseTags() const
{
    return m_settings.lowercaseTags();
}

// Qt's edit boxes have no case style: the text is converted on its way in.
QString CPickerDlg::inBoxCase(const QString &text) const
{
    return m_bLowerCaseBoxes ? text.toLower() : text.toUpper();
}

// The preview follows at the next paint; the swatch, the boxes, the tag and
// the clipboard keep the true colours.
void CPickerDlg::readVision()
{
    const Vision vision = VisionFromSetting(m_settings.vision());
    m_preview->setVision(vision);
    if (!m_previewGroup)
        return;
    const std::string_view name = VisionName(vision);
    QString title = tr(kPreviewTitle);
    if (!name.empty()) {
        //: The preview's title with the simulated vision: "Preview (protanopia)"
        title = tr("%1 (%2)").arg(title,
            QCoreApplication::translate(
                kVisionNameContext, QByteArray(name.data(), qsizetype(name.size())).constData()));
    }
    m_previewGroup->setTitle(title);
}

// The import flow is TagImport's; these are the window's ways into it.
void CPickerDlg::ImportTag(
    const QString &source, bool wantWebSafe, bool sourceIsTag, bool showMessages)
{
    m_import->importTag(source, wantWebSafe, sourceIsTag, showMessages);
}

void CPickerDlg::ImportFile(const QByteArray &fileName, bool wantWebSafe, bool showMessages)
{
    m_import->importFile(fileName, wantWebSafe, showMessages);
}

int CPickerDlg::AskConvertImported()
{
    return m_import->askConvertImported();
}

void CPickerDlg::importWithDialog()
{
    m_import->importWithDialog();
}

void CPickerDlg::OnDropFiles(const QList<QUrl> &urls)
{
    m_import->importDropped(urls);
}

void CPickerDlg::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (data && data->hasUrls()) {
        const QList<QUrl> urls = data->urls();
        if (std::any_of(
                urls.cbegin(), urls.cend(), [](const QUrl &url) { return url.isLocalFile(); })) {
            event->acceptProposedAction();
            return;
        }
    }
    event->ignore();
}

void CPickerDlg::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (!data || !data->hasUrls()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The drop is finished first, so that the program the files came from is
    // not held up by the question and the messages that may follow.
    QTimer::singleShot(0, this, [this, urls = data->urls()] { OnDropFiles(urls); });
}

namespace {

// The language of a new page: the user's, as the locale names it.
QString pageLanguage()
{
    const QString name = QLocale().bcp47Name();
    return name == QLatin1String("C") ? QStringLiteral("en") : name;
}

} // namespace

void CPickerDlg::WritePage()
{
    FileDialogRequest request;
    request.fileName = QStringLiteral("index.html");
    request.defaultSuffix = QStringLiteral("html");
    request.fileTypes = {FileType::html(), FileType::text(), FileType::all()};
    request.confirmOverwrite = true;
    const QString path = PlatformUi::instance().saveFileName(this, request);
    if (path.isEmpty())
        return;

    // The HTML5 page is written as it is, with '\n' line ends; the HTML 4
    // one with CR LF, byte for byte as it always was.
    const std::string page = m_settings.pageFormat() == PageFormat::Html5StyleSheet
        ? BuildHtml5PageText(m_state.colours(), lowercaseTags(), pageLanguage().toStdString())
        : WithCrLfLineEnds(BuildPageText(m_strBodyTag.toStdString(), lowercaseTags()));

    QString reason;
    QStringList leftCopies;
    const bool written = writePageFile(path, page, reason, leftCopies);
    // The system's reason, when there is one, goes under the fixed text, and
    // under that where a copy of an earlier page is.
    QString text = written ? tr("New file successfully created:\n%1").arg(path)
                           : tr("There was an error creating the following file:\n%1").arg(path);
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    if (!leftCopies.isEmpty())
        text += QLatin1Char('\n') + leftCopiesNote(leftCopies);
    if (written)
        showMessage(this, text, tr("File created"), QMessageBox::Information);
    else
        showMessage(this, text, tr("Error creating file"), QMessageBox::Critical);
}

void CPickerDlg::showOptions()
{
    PickerSettings::Options options = m_settings.options();
    COptionsDlg dlg(this);
    dlg.m_bBold = options.bold;
    dlg.m_bItalic = options.italic;
    dlg.m_bUnderline = options.underline;
    dlg.m_nFont = options.font;
    dlg.m_bSaveColours = options.saveColours;
    dlg.m_bLowercaseTags = options.lowercaseTags;
    dlg.m_nVision = options.vision;
    dlg.m_bShowContrast = options.showContrast;
    dlg.m_nPageFormat = options.pageFormat;
    if (dlg.exec() != QDialog::Accepted)
        return;

    options = {dlg.m_bBold, dlg.m_bItalic, dlg.m_bUnderline, dlg.m_nFont, dlg.m_bSaveColours,
        dlg.m_bLowercaseTags, dlg.m_nVision, dlg.m_bShowContrast, dlg.m_nPageFormat};
    m_settings.setOptions(options);
    BuildPreviewFonts();
    readVision();
    m_preview->setShowsContrast(m_settings.showsContrast());
    ApplyTagCase();
    RefreshDisplay(true, true, true);
}

void CPickerDlg::OnRButtonUp()
{
    CAboutDlg about(this);
    about.exec();
}
