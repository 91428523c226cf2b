<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ActionNotice</name>
    <message>
        <location filename="../ui/main/action_notice.cpp" line="+18"/>
        <source>Picked %1 for the background</source>
        <translation>%1 für den Hintergrund gewählt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picked %1 for the text</source>
        <translation>%1 für den Text gewählt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picked %1 for the link</source>
        <translation>%1 für den Link gewählt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picked %1 for the visited link</source>
        <translation>%1 für den besuchten Link gewählt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picked %1 for the active link</source>
        <translation>%1 für den aktiven Link gewählt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pasted %1 for the background</source>
        <translation>%1 für den Hintergrund eingefügt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pasted %1 for the text</source>
        <translation>%1 für den Text eingefügt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pasted %1 for the link</source>
        <translation>%1 für den Link eingefügt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pasted %1 for the visited link</source>
        <translation>%1 für den besuchten Link eingefügt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pasted %1 for the active link</source>
        <translation>%1 für den aktiven Link eingefügt</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <location filename="../res/dialog_templates.cpp" line="+58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swatchling version 1.3b</source>
        <translation>Swatchling Version 1.3b</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Web:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>About Swatchling</source>
        <translation>Über Swatchling</translation>
    </message>
</context>
<context>
    <name>CImportDlg</name>
    <message>
        <location line="-14"/>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose an import method</source>
        <translation>Art des Imports wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import the following &lt;BODY&gt; tag:</source>
        <translation>Folgendes &lt;BODY&gt;-Tag importieren:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;&lt; Paste</source>
        <translation>&lt;&lt; Einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import settings from the following HTML file:</source>
        <translation>Einstellungen aus folgender HTML-Datei importieren:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse...</source>
        <translation>Durchsuchen …</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Import a tag</source>
        <translation>Tag importieren</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/import_dlg.cpp" line="+33"/>
        <source>&lt;BODY&gt; tag to import</source>
        <translation>Zu importierendes &lt;BODY&gt;-Tag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML file to import</source>
        <translation>Zu importierende HTML-Datei</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Please enter a tag</source>
        <translation>Bitte geben Sie ein Tag ein</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter a filename</source>
        <translation>Bitte geben Sie einen Dateinamen ein</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not so fast!</source>
        <translation>Nicht so schnell!</translation>
    </message>
</context>
<context>
    <name>COptionsDlg</name>
    <message>
        <location filename="../res/dialog_templates.cpp" line="-40"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview font</source>
        <translation>Schrift der Vorschau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Preview link style</source>
        <translation>Stil der Links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>General options</source>
        <translation>Allgemeine Optionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save colours on exit</source>
        <translation>Farben beim Beenden speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show and export tags in lowercase</source>
        <translation>Tags in Kleinbuchstaben zeigen und exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New pages:</source>
        <translation>Neue Seiten:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview as seen with:</source>
        <translation>Vorschau simulieren für:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show contrast in the preview</source>
        <translation>Kontrast in der Vorschau zeigen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Swatchling Options</source>
        <translation>Swatchling-Optionen</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/options_dlg.cpp" line="+37"/>
        <source>Normal colour vision</source>
        <translation>Normales Farbensehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protanopia (no red cones)</source>
        <translation>Protanopie (keine Rotzapfen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deuteranopia (no green cones)</source>
        <translation>Deuteranopie (keine Grünzapfen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tritanopia (no blue cones)</source>
        <translation>Tritanopie (keine Blauzapfen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Achromatopsia (no colour)</source>
        <translation>Achromatopsie (keine Farben)</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>HTML 4 with &lt;BODY&gt; attributes</source>
        <translation>HTML 4 mit &lt;BODY&gt;-Attributen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML5 with a style sheet</source>
        <translation>HTML5 mit einem Stylesheet</translation>
    </message>
</context>
<context>
    <name>CPickerDlg</name>
    <message>
        <location filename="../res/dialog_templates.cpp" line="-87"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML Elements</source>
        <translation>HTML-Elemente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unvisited Link</source>
        <translation>Unbesuchter Link</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visited Link</source>
        <translation>Besuchter Link</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active Link</source>
        <translation>Aktiver Link</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour Values</source>
        <translation>Farbwerte</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/main/picker_controls.h" line="+25"/>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../ui/main/picker_controls.h" line="+1"/>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../ui/main/picker_controls.h" line="+1"/>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import a tag...</source>
        <translation>Tag importieren …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a colour...</source>
        <translation>Farbe wählen …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML Text</source>
        <translation>HTML-Text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Colour Value</source>
        <translation>Aktueller Farbwert</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Body Tag</source>
        <translation>Body-Tag</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Create Page...</source>
        <translation>Seite erstellen …</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/main/picker_dlg.cpp" line="+87"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(Right-click for
information)</source>
        <translation>(Rechtsklick:
Informationen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options...</source>
        <translation>Optionen …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use only web-safe colours</source>
        <translation>Nur websichere Farben verwenden</translation>
    </message>
    <message>
        <location filename="../ui/main/picker_dlg.cpp" line="+76"/>
        <source>%1, hexadecimal</source>
        <extracomment>A screen reader&apos;s name of a channel&apos;s hex box: &quot;Red, hexadecimal&quot;</extracomment>
        <translation>%1, hexadezimal</translation>
    </message>
    <message>
        <location line="+295"/>
        <source>Choose a colour</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Are you sure you want to convert all
current colours to web-safe values?</source>
        <translation>Sollen wirklich alle aktuellen Farben
in websichere Werte umgewandelt werden?</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/main/tag_import.cpp" line="+76"/>
        <source>Confirm colour changes</source>
        <translation>Farbänderungen bestätigen</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>%1 (%2)</source>
        <extracomment>The preview&apos;s title with the simulated vision: &quot;Preview (protanopia)&quot;</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../ui/main/tag_import.cpp" line="-2"/>
        <source>Convert all imported colours to web-safe values?</source>
        <translation>Alle importierten Farben in websichere Werte umwandeln?</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>You cannot import from more than one file.</source>
        <translation>Es kann nur aus einer Datei importiert werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One at a time please!</source>
        <translation>Bitte eine nach der anderen!</translation>
    </message>
    <message>
        <location filename="../ui/main/picker_dlg.cpp" line="+94"/>
        <source>New file successfully created:
%1</source>
        <translation>Neue Datei erfolgreich erstellt:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was an error creating the following file:
%1</source>
        <translation>Beim Erstellen folgender Datei ist ein Fehler aufgetreten:
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File created</source>
        <translation>Datei erstellt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error creating file</source>
        <translation>Fehler beim Erstellen der Datei</translation>
    </message>
</context>
<context>
    <name>ClipboardReader</name>
    <message>
        <location filename="../ui/common/clipboard_reader.cpp" line="+153"/>
        <source>The clipboard&apos;s owner did not answer</source>
        <translation>Das Programm, dem die Zwischenablage gehört, hat nicht geantwortet</translation>
    </message>
</context>
<context>
    <name>ColourState</name>
    <message>
        <location filename="../model/colour_commands.cpp" line="+31"/>
        <source>Change a channel</source>
        <translation>Farbkanal ändern</translation>
    </message>
    <message>
        <location filename="../model/colour_editor.cpp" line="+78"/>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use only web-safe colours</source>
        <translation>Nur websichere Farben verwenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use any colour</source>
        <translation>Beliebige Farben verwenden</translation>
    </message>
    <message>
        <location filename="../ui/main/colour_paste.cpp" line="+64"/>
        <source>Paste a colour</source>
        <translation>Farbe einfügen</translation>
    </message>
    <message>
        <location filename="../ui/main/picker_dlg.cpp" line="-230"/>
        <source>Type a colour</source>
        <translation>Farbe eintippen</translation>
    </message>
</context>
<context>
    <name>ColourSwatch</name>
    <message>
        <location filename="../ui/main/colour_swatch.cpp" line="+52"/>
        <source>Current colour #%1</source>
        <translation>Aktuelle Farbe #%1</translation>
    </message>
</context>
<context>
    <name>ColourValueMenu</name>
    <message>
        <location filename="../ui/main/colour_value_menu.cpp" line="+49"/>
        <source>Right-click or press Shift+F10 for: undo and redo, copy as #RRGGBB, rgb() or hsl(), paste a colour, pick from the screen, raise contrast</source>
        <translation>Rechtsklick oder Umschalt+F10 für: Rückgängig und Wiederherstellen, als #RRGGBB, rgb() oder hsl() kopieren, Farbe einfügen, vom Bildschirm wählen, Kontrast erhöhen</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Undo</source>
        <extracomment>The step&apos;s text follows: &quot;Undo Paste a colour&quot;</extracomment>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo %1</source>
        <translation>Wiederherstellen: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Copy as #RRGGBB</source>
        <translation>Als #RRGGBB kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy as rgb()</source>
        <translation>Als rgb() kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy as hsl()</source>
        <translation>Als hsl() kopieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paste a colour</source>
        <translation>Farbe einfügen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pick from the screen</source>
        <translation>Vom Bildschirm wählen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../main.cpp" line="+60"/>
        <source>swatchling: cannot start: no display (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>swatchling: Start nicht möglich: keine Anzeige (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt)</translation>
    </message>
    <message>
        <location filename="../app/command_line_info.cpp" line="+51"/>
        <source>Usage: swatchling [Qt-option ...] [FILE]
       swatchling --check [--verbose] [--level=AA|AAA] [--vision=NAME]
                  [--format=text|json] FILE ...
       swatchling --fix [--level=AA|AAA] [--in-sheets] [--dry-run] FILE ...

Edits the five colours of an HTML page (background, text, unvisited,
visited and active links) in one window, with a live preview, and produces
the &lt;BODY&gt; tag to copy, or writes the colours into a page.

  FILE           an HTML or text file whose &lt;BODY&gt; tag and style sheets give
                 the colours when the window opens
  -c, --check    check the colours of each FILE without opening a window
  --fix          mend the failing colours of each FILE without a window
  -h, --help     show this help and end
  --version      show the version and end

Checking pages (-c, --check): the text and the three links of each FILE, as
its &lt;BODY&gt; tag and style sheets colour them, in the light scheme and, where
the page has one, the dark one: against the background (4.5:1), and each
link against the text (3:1); a colour the page does not set is the
browser&apos;s. One line per failing check, then &quot;N files, M fail&quot;.
  --verbose         print the checks that pass and where each colour comes from
  --level=AAA       the text and links need 7:1 against the background
  --vision=NAME     check the colours as seen with protanopia, deuteranopia,
                    tritanopia or achromatopsia
  --format=json     one JSON object per file, with every figure
  --                every later argument is a FILE
Exit status: 0 when every check passes, 1 when one fails, 2 when a file
cannot be read or holds neither a &lt;BODY&gt; tag nor a style sheet.

Mending pages (--fix): each failing check of each FILE, in both schemes, is
mended as Raise contrast does (the background stays as it is), and the
colours are written back into the page; every other byte stays as it was.
One line per change.
  --in-sheets       change a colour in the local sheet that decides it
                    instead of overriding it in the page
  --dry-run         print the changes and write nothing
Exit status: 0 when every page passes afterwards, 1 when a check could not
be mended, 2 when a page could not be read or written.

Qt&apos;s own options (-platform NAME, -style NAME, ...) are understood; any other
argument that begins with &quot;-&quot; is ignored.

Settings: $XDG_CONFIG_HOME/Marrowby Software/Swatchling.conf
          (~/.config/Marrowby Software/Swatchling.conf when XDG_CONFIG_HOME
          is not set)
More: man swatchling
</source>
        <extracomment>The output of --help. Options, file names and the settings path stay as they are; keep the lines within 79 characters.</extracomment>
        <translation>Aufruf: swatchling [Qt-Option ...] [DATEI]
       swatchling --check [--verbose] [--level=AA|AAA] [--vision=NAME]
                  [--format=text|json] DATEI ...
       swatchling --fix [--level=AA|AAA] [--in-sheets] [--dry-run] DATEI ...

Bearbeitet die fünf Farben einer HTML-Seite (Hintergrund, Text, nicht
besuchte, besuchte und aktive Links) in einem Fenster mit Live-Vorschau und
erzeugt das &lt;BODY&gt;-Tag zum Kopieren oder schreibt die Farben in eine Seite.

  DATEI          eine HTML- oder Textdatei, deren &lt;BODY&gt;-Tag und Stylesheets
                 die Farben beim Öffnen des Fensters vorgeben
  -c, --check    die Farben jeder DATEI prüfen, ohne ein Fenster zu öffnen
  --fix          die nicht erfüllten Farben jeder DATEI ohne Fenster beheben
  -h, --help     diese Hilfe anzeigen und beenden
  --version      die Version anzeigen und beenden

Seiten prüfen (-c, --check): der Text und die drei Links jeder DATEI, so wie
ihr &lt;BODY&gt;-Tag und ihre Stylesheets sie färben, im hellen Farbschema und,
wo die Seite eines hat, im dunklen: gegen den Hintergrund (4,5:1) und jeder
Link gegen den Text (3:1); eine Farbe, die die Seite nicht setzt, ist die
des Browsers. Eine Zeile je nicht erfüllter Prüfung, dann „N Dateien, M
nicht erfüllt“.
  --verbose         auch die erfüllten Prüfungen und die Herkunft jeder Farbe
  --level=AAA       Text und Links brauchen 7:1 gegen den Hintergrund
  --vision=NAME     die Farben so prüfen, wie sie bei protanopia,
                    deuteranopia, tritanopia oder achromatopsia aussehen
  --format=json     ein JSON-Objekt je Datei, mit allen Werten
  --                jedes weitere Argument ist eine DATEI
Rückgabewert: 0, wenn jede Prüfung erfüllt ist, 1, wenn eine nicht erfüllt
ist, 2, wenn eine Datei nicht gelesen werden kann oder weder ein &lt;BODY&gt;-Tag
noch ein Stylesheet enthält.

Seiten beheben (--fix): jede nicht erfüllte Prüfung jeder DATEI wird in
beiden Farbschemas so behoben, wie „Kontrast erhöhen“ es tut (der
Hintergrund bleibt, wie er ist), und die Farben werden in die Seite
zurückgeschrieben; jedes andere Byte bleibt, wie es war. Eine Zeile je
Änderung.
  --in-sheets       eine Farbe in dem lokalen Stylesheet ändern, das sie
                    bestimmt, statt sie in der Seite zu überschreiben
  --dry-run         die Änderungen ausgeben und nichts schreiben
Rückgabewert: 0, wenn danach jede Seite alle Prüfungen erfüllt, 1, wenn eine
Prüfung nicht behoben werden konnte, 2, wenn eine Seite nicht gelesen oder
geschrieben werden konnte.

Die Optionen von Qt (-platform NAME, -style NAME, ...) sind zulässig;
jedes andere Argument, das mit „-“ beginnt, wird ignoriert.

Einstellungen: $XDG_CONFIG_HOME/Marrowby Software/Swatchling.conf
               (~/.config/Marrowby Software/Swatchling.conf, wenn
               XDG_CONFIG_HOME nicht gesetzt ist)
Mehr dazu: man swatchling
</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>swatchling: cannot write to standard output: %1</source>
        <translation>swatchling: kann nicht in die Standardausgabe schreiben: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>swatchling: cannot write to standard output</source>
        <translation>swatchling: kann nicht in die Standardausgabe schreiben</translation>
    </message>
</context>
<context>
    <name>Contrast</name>
    <message>
        <location filename="../core/contrast.h" line="+53"/>
        <source>Contrast with the background: %1</source>
        <translation>Kontrast zum Hintergrund: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contrast with the plain text: %1</source>
        <translation>Kontrast zum Fließtext: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Normal text: passes AAA (at least %1)</source>
        <translation>Normaler Text: erfüllt AAA (mindestens %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal text: passes AA (at least %1)</source>
        <translation>Normaler Text: erfüllt AA (mindestens %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal text: fails (below %1)
Large text: passes AA (at least %2)</source>
        <translation>Normaler Text: nicht erfüllt (unter %1)
Großer Text: erfüllt AA (mindestens %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Normal text: fails, also as large text (below %1)</source>
        <translation>Normaler Text: nicht erfüllt, auch als großer Text (unter %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(links told apart by colour alone need at least %1)</source>
        <translation>(Links, die sich nur durch die Farbe abheben, brauchen mindestens %1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 to 1</source>
        <translation>%1 zu 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 against the background, %2</source>
        <translation>%1 zum Hintergrund, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 against the text, %2</source>
        <translation>%1 zum Text, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AA for large text only</source>
        <translation>AA nur für großen Text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>too low</source>
        <translation>zu niedrig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>enough</source>
        <translation>ausreichend</translation>
    </message>
    <message>
        <location filename="../app/page_check_command.cpp" line="+224"/>
        <location line="+3"/>
        <location filename="../app/page_fix_command.cpp" line="+138"/>
        <location filename="../ui/main/contrast_texts.cpp" line="+34"/>
        <location line="+5"/>
        <source>%1:1</source>
        <extracomment>A contrast ratio: &quot;4.50:1&quot;</extracomment>
        <translation>%1:1</translation>
    </message>
</context>
<context>
    <name>ContrastRaise</name>
    <message>
        <location filename="../ui/main/contrast_raise.cpp" line="+23"/>
        <source>Raise contrast to %1 (AA)</source>
        <extracomment>%1 is the threshold, &quot;4.5:1&quot; as the locale writes it</extracomment>
        <translation>Kontrast auf %1 erhöhen (AA)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Raise contrast to %1 (AAA)</source>
        <extracomment>%1 is the threshold, &quot;7:1&quot;</extracomment>
        <translation>Kontrast auf %1 erhöhen (AAA)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Raise contrast</source>
        <translation>Kontrast erhöhen</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1 – reached (%2)</source>
        <extracomment>The figure is the contrast the colours have now, e.g. &quot;8.21:1&quot;.</extracomment>
        <translation>%1 – erreicht (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 – no colour reaches it</source>
        <translation>%1 – keine Farbe erreicht das</translation>
    </message>
</context>
<context>
    <name>FileImportRunner</name>
    <message>
        <location filename="../ui/main/file_import_runner.cpp" line="+89"/>
        <source>Importing tag</source>
        <translation>Tag wird importiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen …</translation>
    </message>
</context>
<context>
    <name>FileType</name>
    <message>
        <location filename="../ui/common/platform_ui.cpp" line="+53"/>
        <source>HTML Files (*.html, *.htm)</source>
        <translation>HTML-Dateien (*.html, *.htm)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>LinkOpening</name>
    <message>
        <location filename="../ui/hyperlink/link_opening.cpp" line="+25"/>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Dem Betriebssystem fehlt es
an Speicher oder Ressourcen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The specified file was not found.</source>
        <translation>Die angegebene Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The specified path was not found.</source>
        <translation>Der angegebene Pfad wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Das Betriebssystem hat den Zugriff
auf die angegebene Datei verweigert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Für diesen Vorgang war nicht genug Speicher frei.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Die .EXE-Datei ist ungültig
(kein Win32-Programm oder Fehler im Programmabbild).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A sharing violation occurred. </source>
        <translation>Eine Freigabeverletzung ist aufgetreten. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Die Zuordnung des Dateityps ist
unvollständig oder ungültig.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Die DDE-Transaktion konnte nicht abgeschlossen
werden, weil die Anfrage zu lange dauerte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The DDE transaction failed.</source>
        <translation>Die DDE-Transaktion ist fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Die DDE-Transaktion konnte nicht abgeschlossen
werden, weil andere DDE-Transaktionen
bearbeitet wurden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Der angegebenen Dateiendung ist
kein Programm zugeordnet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Die angegebene DLL wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Unbekannter Fehler (%1) aufgetreten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can&apos;t open link:

%1</source>
        <translation>Link kann nicht geöffnet werden:

%1</translation>
    </message>
</context>
<context>
    <name>PageCheck</name>
    <message>
        <location filename="../app/page_command_output.cpp" line="+22"/>
        <source>Try &apos;swatchling --help&apos;.</source>
        <translation>Mehr dazu mit „swatchling --help“.</translation>
    </message>
    <message>
        <location filename="../app/page_check_command.cpp" line="-127"/>
        <location filename="../app/page_fix_command.cpp" line="-37"/>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../app/page_fix_command.cpp" line="-12"/>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../app/page_fix_command.cpp" line="+8"/>
        <source>--level is AA or AAA, not &quot;%1&quot;</source>
        <translation>--level ist AA oder AAA, nicht „%1“</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--vision is protanopia, deuteranopia, tritanopia, achromatopsia or normal, not &quot;%1&quot;</source>
        <translation>--vision ist protanopia, deuteranopia, tritanopia, achromatopsia oder normal, nicht „%1“</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--format is text or json, not &quot;%1&quot;</source>
        <translation>--format ist text oder json, nicht „%1“</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--check needs at least one file</source>
        <translation>--check braucht mindestens eine Datei</translation>
    </message>
    <message numerus="yes">
        <location line="+128"/>
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n fail(s)</source>
        <translation>
            <numerusform>%n nicht erfüllt</numerusform>
            <numerusform>%n nicht erfüllt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n could not be checked</source>
        <translation>
            <numerusform>%n nicht prüfbar</numerusform>
            <numerusform>%n nicht prüfbar</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cannot write the results: %1</source>
        <translation>die Ergebnisse können nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cannot write the results</source>
        <translation>die Ergebnisse können nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../core/page_check_report.h" line="+29"/>
        <source>%1 %2 on %3 %4: %5, passes %6 (needs %7)</source>
        <translation>%1 %2 auf %3 %4: %5, erfüllt %6 (nötig: %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 on %3 %4: %5, fails %6 (needs %7)</source>
        <translation>%1 %2 auf %3 %4: %5, erfüllt %6 nicht (nötig: %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 against %3 %4: %5, passes (needs %7)</source>
        <translation>%1 %2 gegen %3 %4: %5, erfüllt (nötig: %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 against %3 %4: %5, fails (needs %7)</source>
        <translation>%1 %2 gegen %3 %4: %5, nicht erfüllt (nötig: %7)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2 on %3 %4, seen with %8 as %9 on %10: %5, passes %6 (needs %7)</source>
        <translation>%1 %2 auf %3 %4, bei %8 gesehen als %9 auf %10: %5, erfüllt %6 (nötig: %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 on %3 %4, seen with %8 as %9 on %10: %5, fails %6 (needs %7)</source>
        <translation>%1 %2 auf %3 %4, bei %8 gesehen als %9 auf %10: %5, erfüllt %6 nicht (nötig: %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 against %3 %4, seen with %8 as %9 against %10: %5, passes (needs %7)</source>
        <translation>%1 %2 gegen %3 %4, bei %8 gesehen als %9 gegen %10: %5, erfüllt (nötig: %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 against %3 %4, seen with %8 as %9 against %10: %5, fails (needs %7)</source>
        <translation>%1 %2 gegen %3 %4, bei %8 gesehen als %9 gegen %10: %5, nicht erfüllt (nötig: %7)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>deuteranopia</source>
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>achromatopsia</source>
        <translation>Achromatopsie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (browser default)</source>
        <translation>%1 (Standard des Browsers)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 from %3:%4 (%5)</source>
        <translation>%1 %2 aus %3:%4 (%5)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 from %3:%4 (%5), not computed here</source>
        <translation>%1 %2 aus %3:%4 (%5), hier nicht berechnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sets no colours</source>
        <translation>setzt keine Farben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the sheet %1 is not read: it is not a local file</source>
        <translation>das Stylesheet %1 wird nicht gelesen: es ist keine lokale Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the sheet %1 is not read: no such file</source>
        <translation>das Stylesheet %1 wird nicht gelesen: Datei nicht vorhanden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sheet %1 cannot be read</source>
        <translation>das Stylesheet %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>@import %1 is ignored: it comes after other rules</source>
        <translation>@import %1 wird übergangen: es steht nach anderen Regeln</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>@import %1 is ignored: the sheet imports itself</source>
        <translation>@import %1 wird übergangen: das Stylesheet importiert sich selbst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the nested rule %1 is not read: nested rules are not supported</source>
        <translation>die verschachtelte Regel %1 wird nicht gelesen: verschachtelte Regeln werden nicht unterstützt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the background of %1 has an image: only its colour is checked</source>
        <translation>der Hintergrund von %1 hat ein Bild: nur seine Farbe wird geprüft</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the rest of this sheet is not read: its blocks nest too deeply</source>
        <translation>der Rest dieses Stylesheets wird nicht gelesen: seine Blöcke sind zu tief verschachtelt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the sheets set too many properties: the rest are not read</source>
        <translation>die Stylesheets setzen zu viele Eigenschaften: der Rest wird nicht gelesen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is %2, which is not computed here (%3): its checks are left out</source>
        <translation>%1 ist %2, was hier nicht berechnet wird (%3): die Prüfungen damit entfallen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is %2, which is translucent: it is checked as laid over the colour behind it</source>
        <translation>%1 ist %2, also durchscheinend: geprüft wird es über der Farbe dahinter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a colour space other than sRGB</source>
        <translation>ein anderer Farbraum als sRGB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a mix of colours</source>
        <translation>eine Mischung von Farben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a colour made from another</source>
        <translation>eine aus einer anderen abgeleitete Farbe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it depends on the colour scheme</source>
        <translation>es hängt vom Farbschema ab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a system colour, which the browser and the desktop decide</source>
        <translation>eine Systemfarbe, die Browser und Arbeitsumgebung bestimmen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is a directory</source>
        <translation>ist ein Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is not a regular file</source>
        <translation>ist keine normale Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot be opened: %1</source>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>holds neither a &lt;BODY&gt; tag nor a style sheet</source>
        <translation>enthält weder ein &lt;BODY&gt;-Tag noch ein Stylesheet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its &lt;BODY&gt; tag is not closed</source>
        <translation>das &lt;BODY&gt;-Tag ist nicht geschlossen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its &lt;BODY&gt; tag is not closed within 1 MiB</source>
        <translation>das &lt;BODY&gt;-Tag ist innerhalb von 1 MiB nicht geschlossen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its &lt;BODY&gt; tag has no colour attribute that can be read</source>
        <translation>das &lt;BODY&gt;-Tag hat kein lesbares Farbattribut</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
</context>
<context>
    <name>PageColourWrite</name>
    <message>
        <location filename="../ui/main/page_colour_write.cpp" line="+43"/>
        <source>The page %1 could not be read:
%2</source>
        <translation>Die Seite %1 konnte nicht gelesen werden:
%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+45"/>
        <source>Error writing colours</source>
        <translation>Fehler beim Schreiben der Farben</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Nothing changes: the page shows these colours already.</source>
        <translation>Nichts ändert sich: Die Seite zeigt diese Farben schon.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The colours could not be written into %1:
%2</source>
        <translation>Die Farben konnten nicht in %1 geschrieben werden:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Written before the error:
%1</source>
        <translation>Vor dem Fehler geschrieben:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The colours were written into:
%1</source>
        <translation>Die Farben wurden geschrieben in:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colours written</source>
        <translation>Farben geschrieben</translation>
    </message>
</context>
<context>
    <name>PageFileWriter</name>
    <message>
        <location filename="../services/page_file_writer.cpp" line="+889"/>
        <source>A copy of the earlier page was left at:
%1</source>
        <translation>Eine Kopie der früheren Seite liegt unter:
%1</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>There are also %n other copies of earlier pages of this file.</source>
        <translation>
            <numerusform>Es gibt noch %n weitere Kopie einer früheren Fassung dieser Datei.</numerusform>
            <numerusform>Es gibt noch %n weitere Kopien früherer Fassungen dieser Datei.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Another program replaced or changed the file meanwhile; nothing was written.</source>
        <translation>Ein anderes Programm hat die Datei inzwischen ersetzt oder geändert; es wurde nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>PageFix</name>
    <message>
        <location filename="../app/page_fix_command.cpp" line="+9"/>
        <source>--fix needs at least one file</source>
        <translation>--fix braucht mindestens eine Datei</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>%1: changed while it was read; not written</source>
        <translation>%1: hat sich beim Lesen geändert; nicht geschrieben</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1: %2 cannot be mended: no colour passes its checks</source>
        <translation>%1: %2 lässt sich nicht beheben: keine Farbe erfüllt ihre Prüfungen</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+28"/>
        <source>%1: changed on disk since it was read; not written</source>
        <translation>%1: wurde seit dem Lesen auf der Platte geändert; nicht geschrieben</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: cannot write: %2</source>
        <translation>%1: kann nicht schreiben: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no place for a page</source>
        <translation>kein Ort für eine Seite</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>wrote %1</source>
        <translation>geschrieben: %1</translation>
    </message>
    <message>
        <location filename="../services/page_colour_writer.cpp" line="+79"/>
        <source>it changed while it was read</source>
        <translation>sie hat sich beim Lesen geändert</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it was changed on disk since it was read</source>
        <translation>sie wurde seit dem Lesen auf der Platte geändert</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 was changed on disk since it was read</source>
        <translation>%1 wurde seit dem Lesen auf der Platte geändert</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is no place for a page</source>
        <translation>%1 ist kein Ort für eine Seite</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1: %2 left alone in that sheet; a rule in the page overrides it</source>
        <translation>%1: %2 bleibt in jenem Stylesheet, wie es ist; eine Regel in der Seite überschreibt es</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 left alone there (%3 styles more than this colour); a rule of its own overrides it</source>
        <translation>%1: %2 bleibt dort, wie es ist (%3 gestaltet mehr als diese Farbe); eine eigene Regel überschreibt es</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 left alone there (%3 styles more than this colour); a rule at the sheet&apos;s end overrides it</source>
        <translation>%1: %2 bleibt dort, wie es ist (%3 gestaltet mehr als diese Farbe); eine Regel am Ende des Stylesheets überschreibt es</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 not changed: %3 decides it !important in another file</source>
        <translation>%1: %2 nicht geändert: %3 bestimmt es mit !important in einer anderen Datei</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2 not changed: %3 is not computed here</source>
        <translation>%1: %2 nicht geändert: %3 wird hier nicht berechnet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 could not be written into the page</source>
        <translation>%1: %2 konnte nicht in die Seite geschrieben werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: its &lt;BODY&gt; tag is not closed or too long; nothing is written</source>
        <translation>%1: ihr &lt;BODY&gt;-Tag ist nicht geschlossen oder zu lang; es wird nichts geschrieben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: the remote sheet %2 is not read; it may change the colours</source>
        <translation>%1: das entfernte Stylesheet %2 wird nicht gelesen; es kann die Farben ändern</translation>
    </message>
    <message numerus="yes">
        <location line="+43"/>
        <source>%1 is linked by %n other page(s)</source>
        <translation>
            <numerusform>%1 wird noch von %n anderen Seite eingebunden</numerusform>
            <numerusform>%1 wird noch von %n anderen Seiten eingebunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageWriteDlg</name>
    <message>
        <location filename="../ui/main/page_write_dlg.cpp" line="+19"/>
        <source>Change the colours in the local style sheets that decide them</source>
        <translation>Die Farben in den lokalen Stylesheets ändern, die sie bestimmen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Write Colours into a Page</source>
        <translation>Farben in eine Seite schreiben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These changes will be written into %1:</source>
        <translation>Diese Änderungen werden in %1 geschrieben:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
</context>
<context>
    <name>PreviewPanel</name>
    <message>
        <location filename="../ui/main/preview_panel.cpp" line="+120"/>
        <source>Preview lines</source>
        <translation>Vorschauzeilen</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>%1 AAA</source>
        <extracomment>A preview line&apos;s verdict at its end: &quot;13.08:1 AAA&quot;</extracomment>
        <translation>%1 AAA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 AA</source>
        <extracomment>A preview line&apos;s verdict at its end: &quot;5.32:1 AA&quot;</extracomment>
        <translation>%1 AA</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 fails</source>
        <extracomment>A preview line&apos;s verdict at its end, below 4.5:1: &quot;4.49:1 fails&quot;</extracomment>
        <translation>%1 nicht erfüllt</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>As seen with %1</source>
        <extracomment>The first line of a preview line&apos;s tooltip: &quot;As seen with protanopia&quot;</extracomment>
        <translation>Wie bei %1 gesehen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: %2</source>
        <extracomment>A preview line, then its contrast figures.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, as seen with %2: %3</source>
        <extracomment>A preview line, the colour-vision deficiency simulated, then the figures.</extracomment>
        <translation>%1, wie bei %2 gesehen: %3</translation>
    </message>
    <message>
        <location filename="../ui/main/preview_panel.h" line="+41"/>
        <source>This is some plain text</source>
        <translation>Hier steht normaler Text</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is an unvisited link</source>
        <translation>Ein unbesuchter Link</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is a visited link</source>
        <translation>Ein besuchter Link</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is an active link</source>
        <translation>Ein aktiver Link</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <location filename="../services/app_translations.cpp" line="+19"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; for a language written from left to right, &quot;RTL&quot; for one written from right to left (Hebrew, Arabic): the windows are laid out after it.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <location filename="../ui/common/edit_box_menu.cpp" line="+31"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>RefusedPaste</name>
    <message>
        <location filename="../ui/main/refused_paste.cpp" line="+22"/>
        <source>Colours with transparency cannot be used in a page</source>
        <translation>Farben mit Transparenz können in einer Seite nicht verwendet werden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Not a colour: %1</source>
        <translation>Keine Farbe: %1</translation>
    </message>
</context>
<context>
    <name>ScreenPick</name>
    <message>
        <location filename="../ui/main/screen_pick.cpp" line="+20"/>
        <source>Pick from the screen</source>
        <translation>Vom Bildschirm wählen</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>This desktop offers no way to pick colours from the screen.</source>
        <translation>Diese Arbeitsumgebung bietet keine Möglichkeit, Farben vom Bildschirm zu wählen.</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <location filename="../ui/main/screen_picker/pick_backend.h" line="+30"/>
        <source>The colour could not be picked from the screen.</source>
        <translation>Die Farbe konnte nicht vom Bildschirm gewählt werden.</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <location filename="../res/string_table.cpp" line="+16"/>
        <source>The &lt;BODY&gt; tag BGCOLOR attribute</source>
        <translation>Das Attribut BGCOLOR des &lt;BODY&gt;-Tags</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;BODY&gt; tag TEXT attribute</source>
        <translation>Das Attribut TEXT des &lt;BODY&gt;-Tags</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;BODY&gt; tag LINK attribute</source>
        <translation>Das Attribut LINK des &lt;BODY&gt;-Tags</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;BODY&gt; tag VLINK attribute</source>
        <translation>Das Attribut VLINK des &lt;BODY&gt;-Tags</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;BODY&gt; tag ALINK attribute</source>
        <translation>Das Attribut ALINK des &lt;BODY&gt;-Tags</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy this single colour value to the clipboard</source>
        <translation>Nur diesen Farbwert in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy the entire &lt;BODY&gt; tag to the clipboard</source>
        <translation>Das ganze &lt;BODY&gt;-Tag in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Create a blank HTML document containing this &lt;BODY&gt; tag</source>
        <translation>Ein leeres HTML-Dokument mit diesem &lt;BODY&gt;-Tag erstellen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keep your colour values between sessions</source>
        <translation>Ihre Farbwerte bis zum nächsten Start behalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a colour from a palette</source>
        <translation>Eine Farbe aus einer Palette wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a font for use in the preview panel</source>
        <translation>Eine Schrift für die Vorschau wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose the font style used for previewing links</source>
        <translation>Den Schriftstil der Links in der Vorschau wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import a &lt;BODY&gt; tag from the clipboard or an HTML file</source>
        <translation>Ein &lt;BODY&gt;-Tag aus der Zwischenablage oder einer HTML-Datei importieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only use colours guaranteed to work with 256-colour displays</source>
        <translation>Nur Farben verwenden, die sicher auch auf Bildschirmen mit 256 Farben funktionieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speaks for itself, this one. :¬)</source>
        <translation>Erklärt sich von selbst. :¬)</translation>
    </message>
</context>
<context>
    <name>TagBoxMenu</name>
    <message>
        <location filename="../ui/main/tag_box_menu.cpp" line="+30"/>
        <source>Write colours into a page...</source>
        <translation>Farben in eine Seite schreiben …</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copy as CSS</source>
        <translation>Als CSS kopieren</translation>
    </message>
</context>
<context>
    <name>TagEdit</name>
    <message numerus="yes">
        <location filename="../ui/dialogs/tag_edit.cpp" line="+56"/>
        <source>Not pasted: the text has %Ln character(s), and a tag can have at most %1.</source>
        <extracomment>%Ln: the length of the text refused; %1: the longest a tag can be.</extracomment>
        <translation>
            <numerusform>Nicht eingefügt: Der Text hat %Ln Zeichen, ein Tag darf höchstens %1 haben.</numerusform>
            <numerusform>Nicht eingefügt: Der Text hat %Ln Zeichen, ein Tag darf höchstens %1 haben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagImport</name>
    <message>
        <location filename="../ui/main/tag_import.cpp" line="+60"/>
        <source>The file %1
could not be opened or does not contain a valid &lt;BODY&gt; tag.</source>
        <translation>Die Datei %1
konnte nicht geöffnet werden oder enthält kein gültiges &lt;BODY&gt;-Tag.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>Error importing tag</source>
        <translation>Fehler beim Importieren</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The &lt;BODY&gt; tag you supplied was not valid
or did not contain any colour attributes.
No values have been imported.</source>
        <translation>Das angegebene &lt;BODY&gt;-Tag war ungültig
oder enthielt keine Farbattribute.
Es wurden keine Werte importiert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The &lt;BODY&gt; tag in the file you specified was not valid
or did not contain any colour attributes.
No values have been imported.</source>
        <translation>Das &lt;BODY&gt;-Tag in der angegebenen Datei war ungültig
oder enthielt keine Farbattribute.
Es wurden keine Werte importiert.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+22"/>
        <location line="+6"/>
        <source>The &lt;BODY&gt; tag has been successfully imported.
Any missing attributes have been set to default values.</source>
        <translation>Das &lt;BODY&gt;-Tag wurde erfolgreich importiert.
Fehlende Attribute haben ihre Standardwerte erhalten.</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+22"/>
        <source>Tag imported</source>
        <translation>Tag importiert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The page&apos;s colours have been imported.
Any colour the page does not set is the browser&apos;s default.</source>
        <translation>Die Farben der Seite wurden importiert.
Jede Farbe, die die Seite nicht setzt, ist die Standardfarbe des Browsers.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 could not be worked out here and kept the default.</source>
        <extracomment>%1 lists colour names such as &quot;TEXT, LINK&quot;.</extracomment>
        <translation>Hier nicht berechenbar, daher mit Standardwert: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The page has colours of its own for a dark scheme as well;
those of the light scheme have been imported.</source>
        <translation>Die Seite hat auch eigene Farben für ein dunkles Farbschema;
importiert wurden die des hellen Schemas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Colours imported</source>
        <translation>Farben importiert</translation>
    </message>
</context>
<context>
    <name>Vision</name>
    <message>
        <location filename="../core/vision.cpp" line="+50"/>
        <source>protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>deuteranopia</source>
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>achromatopsia</source>
        <translation>Achromatopsie</translation>
    </message>
</context>
<context>
    <name>X11PickerWindow</name>
    <message>
        <location filename="../ui/main/screen_picker/x11_picker_window.cpp" line="+84"/>
        <source>Pick from the screen</source>
        <translation>Vom Bildschirm wählen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Keyboard busy · Click to pick · Right-click to cancel</source>
        <extracomment>Another program holds the keyboard, so the keys do not reach the picker.</extracomment>
        <translation>Tastatur belegt · Klicken zum Wählen · Rechtsklick zum Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click or press Enter to pick · Esc to cancel</source>
        <translation>Klicken oder Eingabetaste zum Wählen · Esc zum Abbrechen</translation>
    </message>
    <message>
        <location line="+189"/>
        <source>Colour under the pointer: %1</source>
        <translation>Farbe unter dem Mauszeiger: %1</translation>
    </message>
</context>
</TS>
