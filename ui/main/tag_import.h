// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <string>

class ColourEditor;
struct PageStyle;
class QUrl;
class QWidget;

// Every import of the main window, from the question to the message: a tag,
// a page's source or a style sheet pasted or typed into the import dialog, a
// file named there, dropped or named on the command line (read by
// FileImportRunner, its style sheets with it). In web-safe mode the user is
// asked first whether the colours are to be snapped. The colours go into the
// ColourEditor; the mode follows the request, also when the import fails or
// is cancelled, in the same step as the colours. What a page leaves unset
// takes the program's defaults when only <BODY> attributes set colours, the
// browser's when style sheets do; of a page with a dark scheme of its own
// the light colours are taken, and the message says so. The outcome is told
// in a message box when messages are asked for.
class TagImport : public QObject
{
    Q_OBJECT

public:
    TagImport(ColourEditor &state, QWidget *window);

    // source is the tag itself or, when sourceIsTag is false, a file's name
    // as text.
    void importTag(const QString &source, bool wantWebSafe, bool sourceIsTag, bool showMessages);
    void importText(const QString &tag, bool wantWebSafe, bool showMessages);
    // A file named by the bytes the system gave (native_file_name.h).
    void importFile(const QByteArray &fileName, bool wantWebSafe, bool showMessages);

    // In web-safe mode, whether the imported colours are to be snapped:
    // IDYES, IDNO or IDCANCEL; outside it 0, asking nothing.
    int askConvertImported();
    // "Import...": the question, then the import dialog.
    void importWithDialog();
    // A drop of files on the window: exactly one local file is imported.
    void importDropped(const QList<QUrl> &urls);
    // A tag from the clipboard goes the way of one typed into the import
    // dialog.
    void importPastedTag(const QString &text);

    // "The file ... could not be opened or does not contain a valid <BODY>
    // tag."
    static void showUnreadableFile(QWidget *parent, const QString &name);

signals:
    // A page's colours were imported from the file.
    void pageImported(const QByteArray &fileName);

private:
    void takeTag(const std::string &tag, bool sourceIsTag, bool wantWebSafe, bool showMessages);
    void takeStyle(const PageStyle &style, bool sourceIsTag, bool wantWebSafe, bool showMessages);
    // "The <BODY> tag ... was not valid or did not contain any colour
    // attributes."
    void showNoColours(bool sourceIsTag);

    ColourEditor &m_state;
    QWidget *m_window;
};
