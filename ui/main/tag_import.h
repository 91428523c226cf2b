// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <string>

class ColourEditor;
class QWidget;

// Takes the colours of a <BODY> tag into the ColourEditor: from text (the
// import dialog, a paste) or from the first tag of a file (the import
// dialog, a drop, the command line), read by FileImportRunner. The mode
// follows the request, also when the import fails or is cancelled, in the
// same step as the colours; missing attributes take their defaults. The
// outcome is told in a message box when messages are asked for.
class TagImport : public QObject
{
    Q_OBJECT

public:
    TagImport(ColourEditor &state, QWidget *window);

    void importText(const QString &tag, bool wantWebSafe, bool showMessages);
    // A file named by the bytes the system gave (native_file_name.h).
    void importFile(const QByteArray &fileName, bool wantWebSafe, bool showMessages);

    // "The file ... could not be opened or does not contain a valid <BODY>
    // tag."
    static void showUnreadableFile(QWidget *parent, const QString &name);

private:
    void takeTag(const std::string &tag, bool sourceIsTag, bool wantWebSafe, bool showMessages);

    ColourEditor &m_state;
    QWidget *m_window;
};
