<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>ActionNotice</name>
    <message>
        <location filename="../ui/main/action_notice.cpp" line="+18"/>
        <source>Picked %1 for the background</source>
        <translation>Prelevato %1 per lo sfondo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picked %1 for the text</source>
        <translation>Prelevato %1 per il testo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picked %1 for the link</source>
        <translation>Prelevato %1 per il link</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picked %1 for the visited link</source>
        <translation>Prelevato %1 per il link visitato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picked %1 for the active link</source>
        <translation>Prelevato %1 per il link attivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pasted %1 for the background</source>
        <translation>Incollato %1 per lo sfondo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pasted %1 for the text</source>
        <translation>Incollato %1 per il testo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pasted %1 for the link</source>
        <translation>Incollato %1 per il link</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pasted %1 for the visited link</source>
        <translation>Incollato %1 per il link visitato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pasted %1 for the active link</source>
        <translation>Incollato %1 per il link attivo</translation>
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
        <translation>Swatchling versione 1.3b</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Web:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>About Swatchling</source>
        <translation>Informazioni su Swatchling</translation>
    </message>
</context>
<context>
    <name>CImportDlg</name>
    <message>
        <location line="-14"/>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose an import method</source>
        <translation>Scegli un metodo di importazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import the following &lt;BODY&gt; tag:</source>
        <translation>Importa il seguente tag &lt;BODY&gt;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;&lt; Paste</source>
        <translation>&lt;&lt; Incolla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import settings from the following HTML file:</source>
        <translation>Importa le impostazioni dal seguente file HTML:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse...</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Import a tag</source>
        <translation>Importa un tag</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/import_dlg.cpp" line="+33"/>
        <source>&lt;BODY&gt; tag to import</source>
        <translation>Tag &lt;BODY&gt; da importare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML file to import</source>
        <translation>File HTML da importare</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Please enter a tag</source>
        <translation>Inserisci un tag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter a filename</source>
        <translation>Inserisci un nome di file</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not so fast!</source>
        <translation>Non così in fretta!</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview font</source>
        <translation>Carattere anteprima</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Preview link style</source>
        <translation>Stile dei link</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>General options</source>
        <translation>Opzioni generali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save colours on exit</source>
        <translation>Salva i colori all’uscita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show and export tags in lowercase</source>
        <translation>Mostra ed esporta i tag in minuscolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New pages:</source>
        <translation>Nuove pagine:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview as seen with:</source>
        <translation>Simula nell’anteprima:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show contrast in the preview</source>
        <translation>Mostra il contrasto nell’anteprima</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Swatchling Options</source>
        <translation>Opzioni di Swatchling</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/options_dlg.cpp" line="+37"/>
        <source>Normal colour vision</source>
        <translation>Visione normale dei colori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protanopia (no red cones)</source>
        <translation>Protanopia (senza coni rossi)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deuteranopia (no green cones)</source>
        <translation>Deuteranopia (senza coni verdi)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tritanopia (no blue cones)</source>
        <translation>Tritanopia (senza coni blu)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Achromatopsia (no colour)</source>
        <translation>Acromatopsia (nessun colore)</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>HTML 4 with &lt;BODY&gt; attributes</source>
        <translation>HTML 4 con attributi &lt;BODY&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML5 with a style sheet</source>
        <translation>HTML5 con un foglio di stile</translation>
    </message>
</context>
<context>
    <name>CPickerDlg</name>
    <message>
        <location filename="../res/dialog_templates.cpp" line="-87"/>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML Elements</source>
        <translation>Elementi HTML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unvisited Link</source>
        <translation>Link non visitato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visited Link</source>
        <translation>Link visitato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active Link</source>
        <translation>Link attivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour Values</source>
        <translation>Valori del colore</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/main/picker_controls.h" line="+25"/>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../ui/main/picker_controls.h" line="+1"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../ui/main/picker_controls.h" line="+1"/>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import a tag...</source>
        <translation>Importa un tag…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a colour...</source>
        <translation>Scegli un colore…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML Text</source>
        <translation>Testo HTML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Colour Value</source>
        <translation>Valore colore attuale</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Body Tag</source>
        <translation>Tag Body</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Create Page...</source>
        <translation>Crea pagina…</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/main/picker_dlg.cpp" line="+87"/>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(Right-click for
information)</source>
        <translation>(Clic destro:
informazioni)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options...</source>
        <translation>Opzioni…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use only web-safe colours</source>
        <translation>Usa solo colori sicuri per il web</translation>
    </message>
    <message>
        <location filename="../ui/main/picker_dlg.cpp" line="+76"/>
        <source>%1, hexadecimal</source>
        <extracomment>A screen reader&apos;s name of a channel&apos;s hex box: &quot;Red, hexadecimal&quot;</extracomment>
        <translation>%1, esadecimale</translation>
    </message>
    <message>
        <location line="+295"/>
        <source>Choose a colour</source>
        <translation>Scegli un colore</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Are you sure you want to convert all
current colours to web-safe values?</source>
        <translation>Convertire davvero tutti i colori attuali
in valori sicuri per il web?</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/main/tag_import.cpp" line="+76"/>
        <source>Confirm colour changes</source>
        <translation>Conferma modifiche ai colori</translation>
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
        <translation>Convertire tutti i colori importati in valori sicuri per il web?</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>You cannot import from more than one file.</source>
        <translation>Non è possibile importare da più di un file.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One at a time please!</source>
        <translation>Uno alla volta, per favore!</translation>
    </message>
    <message>
        <location filename="../ui/main/picker_dlg.cpp" line="+94"/>
        <source>New file successfully created:
%1</source>
        <translation>Nuovo file creato correttamente:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was an error creating the following file:
%1</source>
        <translation>Si è verificato un errore durante la creazione del file seguente:
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File created</source>
        <translation>File creato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error creating file</source>
        <translation>Errore nella creazione del file</translation>
    </message>
</context>
<context>
    <name>ClipboardReader</name>
    <message>
        <location filename="../ui/common/clipboard_reader.cpp" line="+153"/>
        <source>The clipboard&apos;s owner did not answer</source>
        <translation>Il programma che detiene gli appunti non ha risposto</translation>
    </message>
</context>
<context>
    <name>ColourState</name>
    <message>
        <location filename="../model/colour_commands.cpp" line="+31"/>
        <source>Change a channel</source>
        <translation>Modifica un canale</translation>
    </message>
    <message>
        <location filename="../model/colour_editor.cpp" line="+78"/>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use only web-safe colours</source>
        <translation>Usa solo colori sicuri per il web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use any colour</source>
        <translation>Usa qualsiasi colore</translation>
    </message>
    <message>
        <location filename="../ui/main/colour_paste.cpp" line="+64"/>
        <source>Paste a colour</source>
        <translation>Incolla un colore</translation>
    </message>
    <message>
        <location filename="../ui/main/picker_dlg.cpp" line="-230"/>
        <source>Type a colour</source>
        <translation>Digita un colore</translation>
    </message>
</context>
<context>
    <name>ColourSwatch</name>
    <message>
        <location filename="../ui/main/colour_swatch.cpp" line="+52"/>
        <source>Current colour #%1</source>
        <translation>Colore attuale #%1</translation>
    </message>
</context>
<context>
    <name>ColourValueMenu</name>
    <message>
        <location filename="../ui/main/colour_value_menu.cpp" line="+49"/>
        <source>Right-click or press Shift+F10 for: undo and redo, copy as #RRGGBB, rgb() or hsl(), paste a colour, pick from the screen, raise contrast</source>
        <translation>Clic destro o Maiusc+F10 per: annulla e rifai, copia come #RRGGBB, rgb() o hsl(), incolla un colore, preleva dallo schermo, aumenta il contrasto</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Undo</source>
        <extracomment>The step&apos;s text follows: &quot;Undo Paste a colour&quot;</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo %1</source>
        <translation>Annulla «%1»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo</source>
        <translation>Rifai</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo %1</source>
        <translation>Rifai «%1»</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Copy as #RRGGBB</source>
        <translation>Copia come #RRGGBB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy as rgb()</source>
        <translation>Copia come rgb()</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy as hsl()</source>
        <translation>Copia come hsl()</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paste a colour</source>
        <translation>Incolla un colore</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pick from the screen</source>
        <translation>Preleva dallo schermo</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../main.cpp" line="+60"/>
        <source>swatchling: cannot start: no display (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>swatchling: impossibile avviare: nessun display (DISPLAY e WAYLAND_DISPLAY non sono impostate)</translation>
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
        <translation>Uso: swatchling [opzione-Qt ...] [FILE]
     swatchling --check [--verbose] [--level=AA|AAA] [--vision=NOME]
                [--format=text|json] FILE ...
     swatchling --fix [--level=AA|AAA] [--in-sheets] [--dry-run] FILE ...

Modifica i cinque colori di una pagina HTML (sfondo, testo, link non
visitati, visitati e attivi) in un’unica finestra, con un’anteprima dal
vivo, e produce il tag &lt;BODY&gt; da copiare, o scrive i colori in una pagina.

  FILE           un file HTML o di testo il cui tag &lt;BODY&gt; e i cui fogli di
                 stile forniscono i colori all’apertura della finestra
  -c, --check    verifica i colori di ogni FILE senza aprire una finestra
  --fix          corregge i colori non conformi di ogni FILE senza finestra
  -h, --help     mostra questo aiuto ed esce
  --version      mostra la versione ed esce

Verifica delle pagine (-c, --check): il testo e i tre link di ogni FILE,
come li colorano il suo tag &lt;BODY&gt; e i suoi fogli di stile, nello schema
chiaro e, se la pagina ne ha uno, in quello scuro: rispetto allo sfondo
(4,5:1), e ogni link rispetto al testo (3:1); un colore che la pagina non
imposta è quello del browser. Una riga per ogni verifica non superata, poi
«N file, M non superano».
  --verbose         mostra anche le verifiche superate e da dove viene ogni
                    colore
  --level=AAA       il testo e i link richiedono 7:1 rispetto allo sfondo
  --vision=NOME     verifica i colori come si vedono con protanopia,
                    deuteranopia, tritanopia o achromatopsia
  --format=json     un oggetto JSON per file, con tutti i valori
  --                ogni argomento successivo è un FILE
Stato di uscita: 0 se ogni verifica è superata, 1 se una non lo è, 2 se un
file non può essere letto o non contiene né un tag &lt;BODY&gt; né un foglio di
stile.

Correzione delle pagine (--fix): ogni verifica non superata di ogni FILE,
in entrambi gli schemi, viene corretta come fa «Aumenta il contrasto» (lo
sfondo resta com’è), e i colori vengono riscritti nella pagina; ogni altro
byte resta com’era. Una riga per ogni modifica.
  --in-sheets       cambia un colore nel foglio di stile locale che lo
                    decide, invece di sovrascriverlo nella pagina
  --dry-run         mostra le modifiche senza scrivere nulla
Stato di uscita: 0 se dopo ogni pagina supera le verifiche, 1 se una
verifica non ha potuto essere corretta, 2 se una pagina non ha potuto
essere letta o scritta.

Le opzioni proprie di Qt (-platform NOME, -style NOME, ...) sono accettate;
ogni altro argomento che inizia con «-» viene ignorato.

Impostazioni: $XDG_CONFIG_HOME/Marrowby Software/Swatchling.conf
              (~/.config/Marrowby Software/Swatchling.conf se
              XDG_CONFIG_HOME non è impostata)
Per saperne di più: man swatchling
</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>swatchling: cannot write to standard output: %1</source>
        <translation>swatchling: impossibile scrivere sullo standard output: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>swatchling: cannot write to standard output</source>
        <translation>swatchling: impossibile scrivere sullo standard output</translation>
    </message>
</context>
<context>
    <name>Contrast</name>
    <message>
        <location filename="../core/contrast.h" line="+53"/>
        <source>Contrast with the background: %1</source>
        <translation>Contrasto con lo sfondo: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contrast with the plain text: %1</source>
        <translation>Contrasto con il testo corrente: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Normal text: passes AAA (at least %1)</source>
        <translation>Testo normale: supera AAA (almeno %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal text: passes AA (at least %1)</source>
        <translation>Testo normale: supera AA (almeno %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal text: fails (below %1)
Large text: passes AA (at least %2)</source>
        <translation>Testo normale: non supera (sotto %1)
Testo grande: supera AA (almeno %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Normal text: fails, also as large text (below %1)</source>
        <translation>Testo normale: non supera, nemmeno come testo grande (sotto %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(links told apart by colour alone need at least %1)</source>
        <translation>(i link distinti solo dal colore richiedono almeno %1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 to 1</source>
        <translation>%1 a 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 against the background, %2</source>
        <translation>%1 con lo sfondo, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 against the text, %2</source>
        <translation>%1 con il testo, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AA for large text only</source>
        <translation>AA solo per testo grande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>too low</source>
        <translation>troppo basso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>enough</source>
        <translation>sufficiente</translation>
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
        <translation>Aumenta il contrasto a %1 (AA)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Raise contrast to %1 (AAA)</source>
        <extracomment>%1 is the threshold, &quot;7:1&quot;</extracomment>
        <translation>Aumenta il contrasto a %1 (AAA)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Raise contrast</source>
        <translation>Aumenta il contrasto</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1 – reached (%2)</source>
        <extracomment>The figure is the contrast the colours have now, e.g. &quot;8.21:1&quot;.</extracomment>
        <translation>%1 – raggiunto (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 – no colour reaches it</source>
        <translation>%1 – nessun colore lo raggiunge</translation>
    </message>
</context>
<context>
    <name>FileImportRunner</name>
    <message>
        <location filename="../ui/main/file_import_runner.cpp" line="+89"/>
        <source>Importing tag</source>
        <translation>Importazione del tag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading %1...</source>
        <translation>Lettura di %1…</translation>
    </message>
</context>
<context>
    <name>FileType</name>
    <message>
        <location filename="../ui/common/platform_ui.cpp" line="+53"/>
        <source>HTML Files (*.html, *.htm)</source>
        <translation>File HTML (*.html, *.htm)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Text Files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
</context>
<context>
    <name>LinkOpening</name>
    <message>
        <location filename="../ui/hyperlink/link_opening.cpp" line="+25"/>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Il sistema operativo ha esaurito
la memoria o le risorse.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The specified file was not found.</source>
        <translation>Il file specificato non è stato trovato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The specified path was not found.</source>
        <translation>Il percorso specificato non è stato trovato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Il sistema operativo ha negato
l’accesso al file specificato.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There was not enough memory to complete the operation.</source>
        <translation>La memoria non era sufficiente per completare l’operazione.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Il file .EXE non è valido
(.EXE non Win32 o errore nell’immagine .EXE).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A sharing violation occurred. </source>
        <translation>Si è verificata una violazione di condivisione. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>L’associazione del tipo di file
è incompleta o non valida.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Impossibile completare la transazione DDE
perché la richiesta è scaduta.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The DDE transaction failed.</source>
        <translation>La transazione DDE non è riuscita.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Impossibile completare la transazione DDE
perché erano in corso
altre transazioni DDE.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Nessuna applicazione è associata
all’estensione di file indicata.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The specified dynamic-link library was not found.</source>
        <translation>La libreria a collegamento dinamico specificata non è stata trovata.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Si è verificato un errore sconosciuto (%1).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can&apos;t open link:

%1</source>
        <translation>Impossibile aprire il link:

%1</translation>
    </message>
</context>
<context>
    <name>PageCheck</name>
    <message>
        <location filename="../app/page_command_output.cpp" line="+22"/>
        <source>Try &apos;swatchling --help&apos;.</source>
        <translation>Prova «swatchling --help».</translation>
    </message>
    <message>
        <location filename="../app/page_check_command.cpp" line="-127"/>
        <location filename="../app/page_fix_command.cpp" line="-37"/>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../app/page_fix_command.cpp" line="-12"/>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../app/page_fix_command.cpp" line="+8"/>
        <source>--level is AA or AAA, not &quot;%1&quot;</source>
        <translation>--level è AA o AAA, non «%1»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--vision is protanopia, deuteranopia, tritanopia, achromatopsia or normal, not &quot;%1&quot;</source>
        <translation>--vision è protanopia, deuteranopia, tritanopia, achromatopsia o normal, non «%1»</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--format is text or json, not &quot;%1&quot;</source>
        <translation>--format è text o json, non «%1»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--check needs at least one file</source>
        <translation>--check richiede almeno un file</translation>
    </message>
    <message numerus="yes">
        <location line="+128"/>
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n fail(s)</source>
        <translation>
            <numerusform>%n non supera</numerusform>
            <numerusform>%n non superano</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n could not be checked</source>
        <translation>
            <numerusform>%n non verificabile</numerusform>
            <numerusform>%n non verificabili</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cannot write the results: %1</source>
        <translation>impossibile scrivere i risultati: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cannot write the results</source>
        <translation>impossibile scrivere i risultati</translation>
    </message>
    <message>
        <location filename="../core/page_check_report.h" line="+29"/>
        <source>%1 %2 on %3 %4: %5, passes %6 (needs %7)</source>
        <translation>%1 %2 su %3 %4: %5, supera %6 (richiede %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 on %3 %4: %5, fails %6 (needs %7)</source>
        <translation>%1 %2 su %3 %4: %5, non supera %6 (richiede %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 against %3 %4: %5, passes (needs %7)</source>
        <translation>%1 %2 rispetto a %3 %4: %5, supera (richiede %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 against %3 %4: %5, fails (needs %7)</source>
        <translation>%1 %2 rispetto a %3 %4: %5, non supera (richiede %7)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2 on %3 %4, seen with %8 as %9 on %10: %5, passes %6 (needs %7)</source>
        <translation>%1 %2 su %3 %4, visto con %8 come %9 su %10: %5, supera %6 (richiede %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 on %3 %4, seen with %8 as %9 on %10: %5, fails %6 (needs %7)</source>
        <translation>%1 %2 su %3 %4, visto con %8 come %9 su %10: %5, non supera %6 (richiede %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 against %3 %4, seen with %8 as %9 against %10: %5, passes (needs %7)</source>
        <translation>%1 %2 rispetto a %3 %4, visto con %8 come %9 rispetto a %10: %5, supera (richiede %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 against %3 %4, seen with %8 as %9 against %10: %5, fails (needs %7)</source>
        <translation>%1 %2 rispetto a %3 %4, visto con %8 come %9 rispetto a %10: %5, non supera (richiede %7)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>protanopia</source>
        <translation>protanopia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>deuteranopia</source>
        <translation>deuteranopia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tritanopia</source>
        <translation>tritanopia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>achromatopsia</source>
        <translation>acromatopsia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (browser default)</source>
        <translation>%1 (predefinito del browser)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 from %3:%4 (%5)</source>
        <translation>%1 %2 da %3:%4 (%5)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 from %3:%4 (%5), not computed here</source>
        <translation>%1 %2 da %3:%4 (%5), non calcolato qui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sets no colours</source>
        <translation>non imposta alcun colore</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the sheet %1 is not read: it is not a local file</source>
        <translation>il foglio di stile %1 non viene letto: non è un file locale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the sheet %1 is not read: no such file</source>
        <translation>il foglio di stile %1 non viene letto: file inesistente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sheet %1 cannot be read</source>
        <translation>il foglio di stile %1 non può essere letto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>@import %1 is ignored: it comes after other rules</source>
        <translation>@import %1 viene ignorato: viene dopo altre regole</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>@import %1 is ignored: the sheet imports itself</source>
        <translation>@import %1 viene ignorato: il foglio importa se stesso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the nested rule %1 is not read: nested rules are not supported</source>
        <translation>la regola annidata %1 non viene letta: le regole annidate non sono supportate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the background of %1 has an image: only its colour is checked</source>
        <translation>lo sfondo di %1 ha un’immagine: viene verificato solo il suo colore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the rest of this sheet is not read: its blocks nest too deeply</source>
        <translation>il resto di questo foglio non viene letto: i suoi blocchi sono annidati troppo in profondità</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the sheets set too many properties: the rest are not read</source>
        <translation>i fogli impostano troppe proprietà: il resto non viene letto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is %2, which is not computed here (%3): its checks are left out</source>
        <translation>%1 è %2, che qui non viene calcolato (%3): le sue verifiche sono escluse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is %2, which is translucent: it is checked as laid over the colour behind it</source>
        <translation>%1 è %2, che è traslucido: viene verificato sovrapposto al colore che ha dietro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a colour space other than sRGB</source>
        <translation>uno spazio colore diverso da sRGB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a mix of colours</source>
        <translation>una miscela di colori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a colour made from another</source>
        <translation>un colore derivato da un altro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it depends on the colour scheme</source>
        <translation>dipende dallo schema di colori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a system colour, which the browser and the desktop decide</source>
        <translation>un colore di sistema, deciso dal browser e dal desktop</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no such file</source>
        <translation>file inesistente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is a directory</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot be opened: %1</source>
        <translation>impossibile aprire: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot be read: %1</source>
        <translation>impossibile leggere: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>holds neither a &lt;BODY&gt; tag nor a style sheet</source>
        <translation>non contiene né un tag &lt;BODY&gt; né un foglio di stile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its &lt;BODY&gt; tag is not closed</source>
        <translation>il tag &lt;BODY&gt; non è chiuso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its &lt;BODY&gt; tag is not closed within 1 MiB</source>
        <translation>il tag &lt;BODY&gt; non è chiuso entro 1 MiB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its &lt;BODY&gt; tag has no colour attribute that can be read</source>
        <translation>il tag &lt;BODY&gt; non ha alcun attributo di colore leggibile</translation>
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
        <translation>Impossibile leggere la pagina %1:
%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+45"/>
        <source>Error writing colours</source>
        <translation>Errore nella scrittura dei colori</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Nothing changes: the page shows these colours already.</source>
        <translation>Non cambia nulla: la pagina mostra già questi colori.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The colours could not be written into %1:
%2</source>
        <translation>Impossibile scrivere i colori in %1:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Written before the error:
%1</source>
        <translation>Scritto prima dell’errore:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The colours were written into:
%1</source>
        <translation>I colori sono stati scritti in:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colours written</source>
        <translation>Colori scritti</translation>
    </message>
</context>
<context>
    <name>PageFileWriter</name>
    <message>
        <location filename="../services/page_file_writer.cpp" line="+889"/>
        <source>A copy of the earlier page was left at:
%1</source>
        <translation>Una copia della pagina precedente è rimasta in:
%1</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>There are also %n other copies of earlier pages of this file.</source>
        <translation>
            <numerusform>C’è anche %n altra copia di una versione precedente di questo file.</numerusform>
            <numerusform>Ci sono anche altre %n copie di versioni precedenti di questo file.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Another program replaced or changed the file meanwhile; nothing was written.</source>
        <translation>Un altro programma ha sostituito o modificato il file nel frattempo; non è stato scritto nulla.</translation>
    </message>
</context>
<context>
    <name>PageFix</name>
    <message>
        <location filename="../app/page_fix_command.cpp" line="+9"/>
        <source>--fix needs at least one file</source>
        <translation>--fix richiede almeno un file</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>%1: changed while it was read; not written</source>
        <translation>%1: cambiato durante la lettura; non scritto</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1: %2 cannot be mended: no colour passes its checks</source>
        <translation>%1: %2 non può essere corretto: nessun colore supera le sue verifiche</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+28"/>
        <source>%1: changed on disk since it was read; not written</source>
        <translation>%1: cambiato sul disco dopo la lettura; non scritto</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: cannot write: %2</source>
        <translation>%1: impossibile scrivere: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no place for a page</source>
        <translation>non è un posto per una pagina</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>wrote %1</source>
        <translation>scritto: %1</translation>
    </message>
    <message>
        <location filename="../services/page_colour_writer.cpp" line="+79"/>
        <source>it changed while it was read</source>
        <translation>è cambiato durante la lettura</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it was changed on disk since it was read</source>
        <translation>è stato cambiato sul disco dopo la lettura</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 was changed on disk since it was read</source>
        <translation>%1 è stato cambiato sul disco dopo la lettura</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is no place for a page</source>
        <translation>%1 non è un posto per una pagina</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1: %2 left alone in that sheet; a rule in the page overrides it</source>
        <translation>%1: %2 lasciato com’è in quel foglio; una regola nella pagina lo sostituisce</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 left alone there (%3 styles more than this colour); a rule of its own overrides it</source>
        <translation>%1: %2 lasciato com’è (%3 definisce più di questo colore); una regola a sé lo sostituisce</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 left alone there (%3 styles more than this colour); a rule at the sheet&apos;s end overrides it</source>
        <translation>%1: %2 lasciato com’è (%3 definisce più di questo colore); una regola alla fine del foglio lo sostituisce</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 not changed: %3 decides it !important in another file</source>
        <translation>%1: %2 non cambiato: %3 lo decide con !important in un altro file</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2 not changed: %3 is not computed here</source>
        <translation>%1: %2 non cambiato: %3 qui non viene calcolato</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 could not be written into the page</source>
        <translation>%1: %2 non ha potuto essere scritto nella pagina</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: its &lt;BODY&gt; tag is not closed or too long; nothing is written</source>
        <translation>%1: il suo tag &lt;BODY&gt; non è chiuso o è troppo lungo; non viene scritto nulla</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: the remote sheet %2 is not read; it may change the colours</source>
        <translation>%1: il foglio remoto %2 non viene letto; può cambiare i colori</translation>
    </message>
    <message numerus="yes">
        <location line="+43"/>
        <source>%1 is linked by %n other page(s)</source>
        <translation>
            <numerusform>%1 è collegato da %n altra pagina</numerusform>
            <numerusform>%1 è collegato da altre %n pagine</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageWriteDlg</name>
    <message>
        <location filename="../ui/main/page_write_dlg.cpp" line="+19"/>
        <source>Change the colours in the local style sheets that decide them</source>
        <translation>Cambia i colori nei fogli di stile locali che li decidono</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Write Colours into a Page</source>
        <translation>Scrivi i colori in una pagina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These changes will be written into %1:</source>
        <translation>Queste modifiche saranno scritte in %1:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Write</source>
        <translation>Scrivi</translation>
    </message>
</context>
<context>
    <name>PreviewPanel</name>
    <message>
        <location filename="../ui/main/preview_panel.cpp" line="+120"/>
        <source>Preview lines</source>
        <translation>Righe dell’anteprima</translation>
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
        <translation>%1 non supera</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>As seen with %1</source>
        <extracomment>The first line of a preview line&apos;s tooltip: &quot;As seen with protanopia&quot;</extracomment>
        <translation>Come appare in caso di %1</translation>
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
        <translation>%1, come appare in caso di %2: %3</translation>
    </message>
    <message>
        <location filename="../ui/main/preview_panel.h" line="+41"/>
        <source>This is some plain text</source>
        <translation>Questo è testo normale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is an unvisited link</source>
        <translation>Un link non visitato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is a visited link</source>
        <translation>Un link visitato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is an active link</source>
        <translation>Un link attivo</translation>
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
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rifai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>RefusedPaste</name>
    <message>
        <location filename="../ui/main/refused_paste.cpp" line="+22"/>
        <source>Colours with transparency cannot be used in a page</source>
        <translation>I colori con trasparenza non possono essere usati in una pagina</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Not a colour: %1</source>
        <translation>Non è un colore: %1</translation>
    </message>
</context>
<context>
    <name>ScreenPick</name>
    <message>
        <location filename="../ui/main/screen_pick.cpp" line="+20"/>
        <source>Pick from the screen</source>
        <translation>Preleva dallo schermo</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>This desktop offers no way to pick colours from the screen.</source>
        <translation>Questo desktop non offre alcun modo per prelevare colori dallo schermo.</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <location filename="../ui/main/screen_picker/pick_backend.h" line="+30"/>
        <source>The colour could not be picked from the screen.</source>
        <translation>Non è stato possibile prelevare il colore dallo schermo.</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <location filename="../res/string_table.cpp" line="+16"/>
        <source>The &lt;BODY&gt; tag BGCOLOR attribute</source>
        <translation>L’attributo BGCOLOR del tag &lt;BODY&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;BODY&gt; tag TEXT attribute</source>
        <translation>L’attributo TEXT del tag &lt;BODY&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;BODY&gt; tag LINK attribute</source>
        <translation>L’attributo LINK del tag &lt;BODY&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;BODY&gt; tag VLINK attribute</source>
        <translation>L’attributo VLINK del tag &lt;BODY&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;BODY&gt; tag ALINK attribute</source>
        <translation>L’attributo ALINK del tag &lt;BODY&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy this single colour value to the clipboard</source>
        <translation>Copia solo questo valore del colore negli appunti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy the entire &lt;BODY&gt; tag to the clipboard</source>
        <translation>Copia l’intero tag &lt;BODY&gt; negli appunti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Create a blank HTML document containing this &lt;BODY&gt; tag</source>
        <translation>Crea un documento HTML vuoto con questo tag &lt;BODY&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keep your colour values between sessions</source>
        <translation>Conserva i valori dei colori tra una sessione e l’altra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a colour from a palette</source>
        <translation>Scegli un colore da una tavolozza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a font for use in the preview panel</source>
        <translation>Scegli il carattere dell’anteprima</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose the font style used for previewing links</source>
        <translation>Scegli lo stile dei link nell’anteprima</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import a &lt;BODY&gt; tag from the clipboard or an HTML file</source>
        <translation>Importa un tag &lt;BODY&gt; dagli appunti o da un file HTML</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only use colours guaranteed to work with 256-colour displays</source>
        <translation>Usa solo colori garantiti sugli schermi a 256 colori</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speaks for itself, this one. :¬)</source>
        <translation>Si spiega da sé. :¬)</translation>
    </message>
</context>
<context>
    <name>TagBoxMenu</name>
    <message>
        <location filename="../ui/main/tag_box_menu.cpp" line="+30"/>
        <source>Write colours into a page...</source>
        <translation>Scrivi i colori in una pagina…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copy as CSS</source>
        <translation>Copia come CSS</translation>
    </message>
</context>
<context>
    <name>TagEdit</name>
    <message numerus="yes">
        <location filename="../ui/dialogs/tag_edit.cpp" line="+56"/>
        <source>Not pasted: the text has %Ln character(s), and a tag can have at most %1.</source>
        <extracomment>%Ln: the length of the text refused; %1: the longest a tag can be.</extracomment>
        <translation>
            <numerusform>Non incollato: il testo ha %Ln carattere e un tag può averne al massimo %1.</numerusform>
            <numerusform>Non incollato: il testo ha %Ln caratteri e un tag può averne al massimo %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagImport</name>
    <message>
        <location filename="../ui/main/tag_import.cpp" line="+60"/>
        <source>The file %1
could not be opened or does not contain a valid &lt;BODY&gt; tag.</source>
        <translation>Il file %1
non può essere aperto o non contiene un tag &lt;BODY&gt; valido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>Error importing tag</source>
        <translation>Errore di importazione</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The &lt;BODY&gt; tag you supplied was not valid
or did not contain any colour attributes.
No values have been imported.</source>
        <translation>Il tag &lt;BODY&gt; fornito non era valido
o non conteneva attributi di colore.
Non è stato importato alcun valore.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The &lt;BODY&gt; tag in the file you specified was not valid
or did not contain any colour attributes.
No values have been imported.</source>
        <translation>Il tag &lt;BODY&gt; nel file specificato non era valido
o non conteneva attributi di colore.
Non è stato importato alcun valore.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+22"/>
        <location line="+6"/>
        <source>The &lt;BODY&gt; tag has been successfully imported.
Any missing attributes have been set to default values.</source>
        <translation>Il tag &lt;BODY&gt; è stato importato correttamente.
Gli attributi mancanti hanno ricevuto i valori predefiniti.</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+22"/>
        <source>Tag imported</source>
        <translation>Tag importato</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The page&apos;s colours have been imported.
Any colour the page does not set is the browser&apos;s default.</source>
        <translation>I colori della pagina sono stati importati.
Ogni colore che la pagina non imposta è quello predefinito del browser.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 could not be worked out here and kept the default.</source>
        <extracomment>%1 lists colour names such as &quot;TEXT, LINK&quot;.</extracomment>
        <translation>Non calcolabile qui, resta il valore predefinito: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The page has colours of its own for a dark scheme as well;
those of the light scheme have been imported.</source>
        <translation>La pagina ha colori propri anche per uno schema scuro;
sono stati importati quelli dello schema chiaro.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Colours imported</source>
        <translation>Colori importati</translation>
    </message>
</context>
<context>
    <name>Vision</name>
    <message>
        <location filename="../core/vision.cpp" line="+50"/>
        <source>protanopia</source>
        <translation>protanopia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>deuteranopia</source>
        <translation>deuteranopia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tritanopia</source>
        <translation>tritanopia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>achromatopsia</source>
        <translation>acromatopsia</translation>
    </message>
</context>
<context>
    <name>X11PickerWindow</name>
    <message>
        <location filename="../ui/main/screen_picker/x11_picker_window.cpp" line="+84"/>
        <source>Pick from the screen</source>
        <translation>Preleva dallo schermo</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Keyboard busy · Click to pick · Right-click to cancel</source>
        <extracomment>Another program holds the keyboard, so the keys do not reach the picker.</extracomment>
        <translation>Tastiera occupata · Fai clic per prelevare · Clic destro per annullare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click or press Enter to pick · Esc to cancel</source>
        <translation>Fai clic o premi Invio per prelevare · Esc per annullare</translation>
    </message>
    <message>
        <location line="+189"/>
        <source>Colour under the pointer: %1</source>
        <translation>Colore sotto il puntatore: %1</translation>
    </message>
</context>
</TS>
