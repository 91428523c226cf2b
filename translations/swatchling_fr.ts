<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ActionNotice</name>
    <message>
        <location filename="../ui/main/action_notice.cpp" line="+18"/>
        <source>Picked %1 for the background</source>
        <translation>Couleur %1 prélevée pour l’arrière-plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picked %1 for the text</source>
        <translation>Couleur %1 prélevée pour le texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picked %1 for the link</source>
        <translation>Couleur %1 prélevée pour le lien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picked %1 for the visited link</source>
        <translation>Couleur %1 prélevée pour le lien visité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picked %1 for the active link</source>
        <translation>Couleur %1 prélevée pour le lien actif</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pasted %1 for the background</source>
        <translation>Couleur %1 collée pour l’arrière-plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pasted %1 for the text</source>
        <translation>Couleur %1 collée pour le texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pasted %1 for the link</source>
        <translation>Couleur %1 collée pour le lien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pasted %1 for the visited link</source>
        <translation>Couleur %1 collée pour le lien visité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pasted %1 for the active link</source>
        <translation>Couleur %1 collée pour le lien actif</translation>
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
        <translation>Swatchling version 1.3b</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Web:</source>
        <translation>Web&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-mail:</source>
        <translation>E-mail&#xa0;:</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>About Swatchling</source>
        <translation>À propos de Swatchling</translation>
    </message>
</context>
<context>
    <name>CImportDlg</name>
    <message>
        <location line="-14"/>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose an import method</source>
        <translation>Choisissez la méthode d’importation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import the following &lt;BODY&gt; tag:</source>
        <translation>Importer la balise &lt;BODY&gt; suivante&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;&lt; Paste</source>
        <translation>&lt;&lt; Coller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import settings from the following HTML file:</source>
        <translation>Importer les réglages du fichier HTML suivant&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse...</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Import a tag</source>
        <translation>Importer une balise</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/import_dlg.cpp" line="+33"/>
        <source>&lt;BODY&gt; tag to import</source>
        <translation>Balise &lt;BODY&gt; à importer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML file to import</source>
        <translation>Fichier HTML à importer</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Please enter a tag</source>
        <translation>Veuillez saisir une balise</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter a filename</source>
        <translation>Veuillez saisir un nom de fichier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not so fast!</source>
        <translation>Pas si vite&#xa0;!</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview font</source>
        <translation>Police de l’aperçu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Preview link style</source>
        <translation>Style des liens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>General options</source>
        <translation>Options générales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save colours on exit</source>
        <translation>Enregistrer les couleurs en quittant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show and export tags in lowercase</source>
        <translation>Afficher et exporter les balises en minuscules</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New pages:</source>
        <translation>Nouvelles pages&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview as seen with:</source>
        <translation>Simuler dans l’aperçu&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show contrast in the preview</source>
        <translation>Afficher le contraste dans l’aperçu</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Swatchling Options</source>
        <translation>Options de Swatchling</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/options_dlg.cpp" line="+37"/>
        <source>Normal colour vision</source>
        <translation>Vision normale des couleurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protanopia (no red cones)</source>
        <translation>Protanopie (pas de cônes rouges)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deuteranopia (no green cones)</source>
        <translation>Deutéranopie (pas de cônes verts)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tritanopia (no blue cones)</source>
        <translation>Tritanopie (pas de cônes bleus)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Achromatopsia (no colour)</source>
        <translation>Achromatopsie (aucune couleur)</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>HTML 4 with &lt;BODY&gt; attributes</source>
        <translation>HTML 4 avec attributs &lt;BODY&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML5 with a style sheet</source>
        <translation>HTML5 avec une feuille de style</translation>
    </message>
</context>
<context>
    <name>CPickerDlg</name>
    <message>
        <location filename="../res/dialog_templates.cpp" line="-87"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML Elements</source>
        <translation>Éléments HTML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unvisited Link</source>
        <translation>Lien non visité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visited Link</source>
        <translation>Lien visité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active Link</source>
        <translation>Lien actif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour Values</source>
        <translation>Valeurs de couleur</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/main/picker_controls.h" line="+25"/>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../ui/main/picker_controls.h" line="+1"/>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../ui/main/picker_controls.h" line="+1"/>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import a tag...</source>
        <translation>Importer une balise…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a colour...</source>
        <translation>Choisir une couleur…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML Text</source>
        <translation>Texte HTML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Colour Value</source>
        <translation>Valeur de la couleur</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Body Tag</source>
        <translation>Balise Body</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Create Page...</source>
        <translation>Nouvelle page…</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/main/picker_dlg.cpp" line="+87"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(Right-click for
information)</source>
        <translation>(Clic droit pour
en savoir plus)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options...</source>
        <translation>Options…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use only web-safe colours</source>
        <translation>Couleurs web sûres uniquement</translation>
    </message>
    <message>
        <location filename="../ui/main/picker_dlg.cpp" line="+76"/>
        <source>%1, hexadecimal</source>
        <extracomment>A screen reader&apos;s name of a channel&apos;s hex box: &quot;Red, hexadecimal&quot;</extracomment>
        <translation>%1, hexadécimal</translation>
    </message>
    <message>
        <location line="+295"/>
        <source>Choose a colour</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Are you sure you want to convert all
current colours to web-safe values?</source>
        <translation>Voulez-vous vraiment convertir toutes les
couleurs actuelles en valeurs web sûres&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/main/tag_import.cpp" line="+76"/>
        <source>Confirm colour changes</source>
        <translation>Confirmer la modification des couleurs</translation>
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
        <translation>Convertir toutes les couleurs importées en valeurs web sûres&#xa0;?</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>You cannot import from more than one file.</source>
        <translation>Impossible d’importer depuis plusieurs fichiers à la fois.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One at a time please!</source>
        <translation>Un seul à la fois, s’il vous plaît&#xa0;!</translation>
    </message>
    <message>
        <location filename="../ui/main/picker_dlg.cpp" line="+94"/>
        <source>New file successfully created:
%1</source>
        <translation>Nouveau fichier créé&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was an error creating the following file:
%1</source>
        <translation>Une erreur s’est produite lors de la création du fichier suivant&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File created</source>
        <translation>Fichier créé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error creating file</source>
        <translation>Erreur lors de la création du fichier</translation>
    </message>
</context>
<context>
    <name>ClipboardReader</name>
    <message>
        <location filename="../ui/common/clipboard_reader.cpp" line="+153"/>
        <source>The clipboard&apos;s owner did not answer</source>
        <translation>Le programme qui détient le presse-papiers n’a pas répondu</translation>
    </message>
</context>
<context>
    <name>ColourState</name>
    <message>
        <location filename="../model/colour_commands.cpp" line="+31"/>
        <source>Change a channel</source>
        <translation>Modifier un canal</translation>
    </message>
    <message>
        <location filename="../model/colour_editor.cpp" line="+78"/>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use only web-safe colours</source>
        <translation>Couleurs web sûres uniquement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use any colour</source>
        <translation>Utiliser n’importe quelle couleur</translation>
    </message>
    <message>
        <location filename="../ui/main/colour_paste.cpp" line="+64"/>
        <source>Paste a colour</source>
        <translation>Coller une couleur</translation>
    </message>
    <message>
        <location filename="../ui/main/picker_dlg.cpp" line="-230"/>
        <source>Type a colour</source>
        <translation>Saisir une couleur</translation>
    </message>
</context>
<context>
    <name>ColourSwatch</name>
    <message>
        <location filename="../ui/main/colour_swatch.cpp" line="+52"/>
        <source>Current colour #%1</source>
        <translation>Couleur actuelle #%1</translation>
    </message>
</context>
<context>
    <name>ColourValueMenu</name>
    <message>
        <location filename="../ui/main/colour_value_menu.cpp" line="+49"/>
        <source>Right-click or press Shift+F10 for: undo and redo, copy as #RRGGBB, rgb() or hsl(), paste a colour, pick from the screen, raise contrast</source>
        <translation>Clic droit ou Maj+F10 pour&#xa0;: annuler et rétablir, copier en #RRGGBB, rgb() ou hsl(), coller une couleur, prélever à l’écran, augmenter le contraste</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Undo</source>
        <extracomment>The step&apos;s text follows: &quot;Undo Paste a colour&quot;</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo %1</source>
        <translation>Annuler «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo %1</source>
        <translation>Rétablir «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Copy as #RRGGBB</source>
        <translation>Copier en #RRGGBB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy as rgb()</source>
        <translation>Copier en rgb()</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy as hsl()</source>
        <translation>Copier en hsl()</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paste a colour</source>
        <translation>Coller une couleur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pick from the screen</source>
        <translation>Prélever à l’écran</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../main.cpp" line="+60"/>
        <source>swatchling: cannot start: no display (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>swatchling&#xa0;: démarrage impossible&#xa0;: aucun affichage (DISPLAY et WAYLAND_DISPLAY ne sont pas définies)</translation>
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
        <translation>Usage&#xa0;: swatchling [option-Qt ...] [FICHIER]
        swatchling --check [--verbose] [--level=AA|AAA] [--vision=NOM]
                   [--format=text|json] FICHIER ...
        swatchling --fix [--level=AA|AAA] [--in-sheets] [--dry-run] FICHIER ...

Modifie les cinq couleurs d’une page HTML (arrière-plan, texte, liens non
visités, visités et actifs) dans une seule fenêtre, avec un aperçu en
direct, et produit la balise &lt;BODY&gt; à copier, ou écrit les couleurs dans
une page.

  FICHIER        un fichier HTML ou texte dont la balise &lt;BODY&gt; et les
                 feuilles de style donnent les couleurs à l’ouverture de la
                 fenêtre
  -c, --check    vérifier les couleurs de chaque FICHIER sans ouvrir de
                 fenêtre
  --fix          corriger les couleurs non conformes de chaque FICHIER sans
                 fenêtre
  -h, --help     afficher cette aide et quitter
  --version      afficher la version et quitter

Vérification des pages (-c, --check)&#xa0;: le texte et les trois liens de chaque
FICHIER, tels que sa balise &lt;BODY&gt; et ses feuilles de style les colorent,
dans le jeu de couleurs clair et, si la page en a un, dans le sombre&#xa0;: par
rapport à l’arrière-plan (4,5:1), et chaque lien par rapport au texte
(3:1)&#xa0;; une couleur que la page ne définit pas est celle du navigateur. Une
ligne par vérification non conforme, puis «&#xa0;N fichiers, M non conformes&#xa0;».
  --verbose         afficher aussi les vérifications conformes et l’origine
                    de chaque couleur
  --level=AAA       le texte et les liens exigent 7:1 avec l’arrière-plan
  --vision=NOM      vérifier les couleurs telles que vues avec protanopia,
                    deuteranopia, tritanopia ou achromatopsia
  --format=json     un objet JSON par fichier, avec tous les chiffres
  --                tout argument suivant est un FICHIER
Code de sortie&#xa0;: 0 si toutes les vérifications sont conformes, 1 si l’une
ne l’est pas, 2 si un fichier ne peut pas être lu ou ne contient ni balise
&lt;BODY&gt; ni feuille de style.

Correction des pages (--fix)&#xa0;: chaque vérification non conforme de chaque
FICHIER, dans les deux jeux de couleurs, est corrigée comme le fait
«&#xa0;Augmenter le contraste&#xa0;» (l’arrière-plan reste tel quel), et les couleurs
sont réécrites dans la page&#xa0;; tout autre octet reste tel qu’il était. Une
ligne par modification.
  --in-sheets       modifier une couleur dans la feuille de style locale qui
                    la décide, au lieu de la remplacer dans la page
  --dry-run         afficher les modifications sans rien écrire
Code de sortie&#xa0;: 0 si toutes les pages sont conformes ensuite, 1 si une
vérification n’a pas pu être corrigée, 2 si une page n’a pas pu être lue
ou écrite.

Les options propres à Qt (-platform NOM, -style NOM, ...) sont acceptées&#xa0;;
tout autre argument qui commence par «&#xa0;-&#xa0;» est ignoré.

Réglages&#xa0;: $XDG_CONFIG_HOME/Marrowby Software/Swatchling.conf
           (~/.config/Marrowby Software/Swatchling.conf si XDG_CONFIG_HOME
           n’est pas défini)
Pour en savoir plus&#xa0;: man swatchling
</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>swatchling: cannot write to standard output: %1</source>
        <translation>swatchling&#xa0;: impossible d’écrire sur la sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>swatchling: cannot write to standard output</source>
        <translation>swatchling&#xa0;: impossible d’écrire sur la sortie standard</translation>
    </message>
</context>
<context>
    <name>Contrast</name>
    <message>
        <location filename="../core/contrast.h" line="+53"/>
        <source>Contrast with the background: %1</source>
        <translation>Contraste avec l’arrière-plan&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contrast with the plain text: %1</source>
        <translation>Contraste avec le texte courant&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Normal text: passes AAA (at least %1)</source>
        <translation>Texte normal&#xa0;: conforme AAA (au moins %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal text: passes AA (at least %1)</source>
        <translation>Texte normal&#xa0;: conforme AA (au moins %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal text: fails (below %1)
Large text: passes AA (at least %2)</source>
        <translation>Texte normal&#xa0;: non conforme (moins de %1)
Grand texte&#xa0;: conforme AA (au moins %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Normal text: fails, also as large text (below %1)</source>
        <translation>Texte normal&#xa0;: non conforme, même en grand texte (moins de %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(links told apart by colour alone need at least %1)</source>
        <translation>(les liens distingués par la seule couleur exigent au moins %1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 to 1</source>
        <translation>%1 pour 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 against the background, %2</source>
        <translation>%1 avec l’arrière-plan, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 against the text, %2</source>
        <translation>%1 avec le texte, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AA for large text only</source>
        <translation>AA pour le grand texte seulement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>too low</source>
        <translation>trop faible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>enough</source>
        <translation>suffisant</translation>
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
        <translation>Augmenter le contraste à %1 (AA)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Raise contrast to %1 (AAA)</source>
        <extracomment>%1 is the threshold, &quot;7:1&quot;</extracomment>
        <translation>Augmenter le contraste à %1 (AAA)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Raise contrast</source>
        <translation>Augmenter le contraste</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1 – reached (%2)</source>
        <extracomment>The figure is the contrast the colours have now, e.g. &quot;8.21:1&quot;.</extracomment>
        <translation>%1 – atteint (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 – no colour reaches it</source>
        <translation>%1 – aucune couleur ne l’atteint</translation>
    </message>
</context>
<context>
    <name>FileImportRunner</name>
    <message>
        <location filename="../ui/main/file_import_runner.cpp" line="+89"/>
        <source>Importing tag</source>
        <translation>Importation de la balise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading %1...</source>
        <translation>Lecture de %1…</translation>
    </message>
</context>
<context>
    <name>FileType</name>
    <message>
        <location filename="../ui/common/platform_ui.cpp" line="+53"/>
        <source>HTML Files (*.html, *.htm)</source>
        <translation>Fichiers HTML (*.html, *.htm)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>LinkOpening</name>
    <message>
        <location filename="../ui/hyperlink/link_opening.cpp" line="+25"/>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Le système d’exploitation manque
de mémoire ou de ressources.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The specified file was not found.</source>
        <translation>Le fichier indiqué est introuvable.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The specified path was not found.</source>
        <translation>Le chemin indiqué est introuvable.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Le système d’exploitation a refusé
l’accès au fichier indiqué.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There was not enough memory to complete the operation.</source>
        <translation>La mémoire était insuffisante pour terminer l’opération.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Le fichier .EXE est invalide
(.EXE non Win32 ou image .EXE erronée).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A sharing violation occurred. </source>
        <translation>Une violation de partage s’est produite. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>L’association du type de fichier
est incomplète ou invalide.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>La transaction DDE n’a pas pu
être terminée&#xa0;: le délai de la requête a expiré.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The DDE transaction failed.</source>
        <translation>La transaction DDE a échoué.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>La transaction DDE n’a pas pu
être terminée car d’autres transactions DDE
étaient en cours.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Aucune application n’est associée
à l’extension de fichier indiquée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The specified dynamic-link library was not found.</source>
        <translation>La bibliothèque de liens dynamiques indiquée est introuvable.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Une erreur inconnue (%1) s’est produite.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can&apos;t open link:

%1</source>
        <translation>Impossible d’ouvrir le lien&#xa0;:

%1</translation>
    </message>
</context>
<context>
    <name>PageCheck</name>
    <message>
        <location filename="../app/page_command_output.cpp" line="+22"/>
        <source>Try &apos;swatchling --help&apos;.</source>
        <translation>Essayez «&#xa0;swatchling --help&#xa0;».</translation>
    </message>
    <message>
        <location filename="../app/page_check_command.cpp" line="-127"/>
        <location filename="../app/page_fix_command.cpp" line="-37"/>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../app/page_fix_command.cpp" line="-12"/>
        <source>%1 needs a value</source>
        <translation>%1 exige une valeur</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../app/page_fix_command.cpp" line="+8"/>
        <source>--level is AA or AAA, not &quot;%1&quot;</source>
        <translation>--level vaut AA ou AAA, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--vision is protanopia, deuteranopia, tritanopia, achromatopsia or normal, not &quot;%1&quot;</source>
        <translation>--vision vaut protanopia, deuteranopia, tritanopia, achromatopsia ou normal, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--format is text or json, not &quot;%1&quot;</source>
        <translation>--format vaut text ou json, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--check needs at least one file</source>
        <translation>--check exige au moins un fichier</translation>
    </message>
    <message numerus="yes">
        <location line="+128"/>
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n fail(s)</source>
        <translation>
            <numerusform>%n non conforme</numerusform>
            <numerusform>%n non conformes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n could not be checked</source>
        <translation>
            <numerusform>%n non vérifiable</numerusform>
            <numerusform>%n non vérifiables</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cannot write the results: %1</source>
        <translation>impossible d’écrire les résultats&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cannot write the results</source>
        <translation>impossible d’écrire les résultats</translation>
    </message>
    <message>
        <location filename="../core/page_check_report.h" line="+29"/>
        <source>%1 %2 on %3 %4: %5, passes %6 (needs %7)</source>
        <translation>%1 %2 sur %3 %4&#xa0;: %5, conforme %6 (exige %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 on %3 %4: %5, fails %6 (needs %7)</source>
        <translation>%1 %2 sur %3 %4&#xa0;: %5, non conforme %6 (exige %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 against %3 %4: %5, passes (needs %7)</source>
        <translation>%1 %2 par rapport à %3 %4&#xa0;: %5, conforme (exige %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 against %3 %4: %5, fails (needs %7)</source>
        <translation>%1 %2 par rapport à %3 %4&#xa0;: %5, non conforme (exige %7)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2 on %3 %4, seen with %8 as %9 on %10: %5, passes %6 (needs %7)</source>
        <translation>%1 %2 sur %3 %4, perçu avec %8 comme %9 sur %10&#xa0;: %5, conforme %6 (exige %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 on %3 %4, seen with %8 as %9 on %10: %5, fails %6 (needs %7)</source>
        <translation>%1 %2 sur %3 %4, perçu avec %8 comme %9 sur %10&#xa0;: %5, non conforme %6 (exige %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 against %3 %4, seen with %8 as %9 against %10: %5, passes (needs %7)</source>
        <translation>%1 %2 par rapport à %3 %4, perçu avec %8 comme %9 par rapport à %10&#xa0;: %5, conforme (exige %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 against %3 %4, seen with %8 as %9 against %10: %5, fails (needs %7)</source>
        <translation>%1 %2 par rapport à %3 %4, perçu avec %8 comme %9 par rapport à %10&#xa0;: %5, non conforme (exige %7)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>protanopia</source>
        <translation>protanopie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>deuteranopia</source>
        <translation>deutéranopie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tritanopia</source>
        <translation>tritanopie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>achromatopsia</source>
        <translation>achromatopsie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (browser default)</source>
        <translation>%1 (valeur par défaut du navigateur)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 from %3:%4 (%5)</source>
        <translation>%1 %2 de %3:%4 (%5)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 from %3:%4 (%5), not computed here</source>
        <translation>%1 %2 de %3:%4 (%5), non calculé ici</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sets no colours</source>
        <translation>ne définit aucune couleur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the sheet %1 is not read: it is not a local file</source>
        <translation>la feuille de style %1 n’est pas lue&#xa0;: ce n’est pas un fichier local</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the sheet %1 is not read: no such file</source>
        <translation>la feuille de style %1 n’est pas lue&#xa0;: fichier introuvable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sheet %1 cannot be read</source>
        <translation>la feuille de style %1 ne peut pas être lue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>@import %1 is ignored: it comes after other rules</source>
        <translation>@import %1 est ignoré&#xa0;: il vient après d’autres règles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>@import %1 is ignored: the sheet imports itself</source>
        <translation>@import %1 est ignoré&#xa0;: la feuille s’importe elle-même</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the nested rule %1 is not read: nested rules are not supported</source>
        <translation>la règle imbriquée %1 n’est pas lue&#xa0;: les règles imbriquées ne sont pas prises en charge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the background of %1 has an image: only its colour is checked</source>
        <translation>l’arrière-plan de %1 a une image&#xa0;: seule sa couleur est vérifiée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the rest of this sheet is not read: its blocks nest too deeply</source>
        <translation>la suite de cette feuille n’est pas lue&#xa0;: ses blocs sont trop profondément imbriqués</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the sheets set too many properties: the rest are not read</source>
        <translation>les feuilles définissent trop de propriétés&#xa0;: le reste n’est pas lu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is %2, which is not computed here (%3): its checks are left out</source>
        <translation>%1 vaut %2, qui n’est pas calculé ici (%3)&#xa0;: ses vérifications sont écartées</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is %2, which is translucent: it is checked as laid over the colour behind it</source>
        <translation>%1 vaut %2, qui est translucide&#xa0;: il est vérifié posé sur la couleur qui se trouve derrière</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a colour space other than sRGB</source>
        <translation>un espace colorimétrique autre que sRGB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a mix of colours</source>
        <translation>un mélange de couleurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a colour made from another</source>
        <translation>une couleur dérivée d’une autre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it depends on the colour scheme</source>
        <translation>cela dépend du jeu de couleurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a system colour, which the browser and the desktop decide</source>
        <translation>une couleur système, que décident le navigateur et le bureau</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is a directory</source>
        <translation>est un dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is not a regular file</source>
        <translation>n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot be opened: %1</source>
        <translation>ouverture impossible&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot be read: %1</source>
        <translation>lecture impossible&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>holds neither a &lt;BODY&gt; tag nor a style sheet</source>
        <translation>ne contient ni balise &lt;BODY&gt; ni feuille de style</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its &lt;BODY&gt; tag is not closed</source>
        <translation>sa balise &lt;BODY&gt; n’est pas fermée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its &lt;BODY&gt; tag is not closed within 1 MiB</source>
        <translation>sa balise &lt;BODY&gt; n’est pas fermée dans le premier Mio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its &lt;BODY&gt; tag has no colour attribute that can be read</source>
        <translation>sa balise &lt;BODY&gt; n’a aucun attribut de couleur lisible</translation>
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
        <translation>La page %1 n’a pas pu être lue&#xa0;:
%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+45"/>
        <source>Error writing colours</source>
        <translation>Erreur d’écriture des couleurs</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Nothing changes: the page shows these colours already.</source>
        <translation>Rien ne change&#xa0;: la page montre déjà ces couleurs.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The colours could not be written into %1:
%2</source>
        <translation>Les couleurs n’ont pas pu être écrites dans %1&#xa0;:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Written before the error:
%1</source>
        <translation>Écrit avant l’erreur&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The colours were written into:
%1</source>
        <translation>Les couleurs ont été écrites dans&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colours written</source>
        <translation>Couleurs écrites</translation>
    </message>
</context>
<context>
    <name>PageFileWriter</name>
    <message>
        <location filename="../services/page_file_writer.cpp" line="+889"/>
        <source>A copy of the earlier page was left at:
%1</source>
        <translation>Une copie de l’ancienne page a été laissée ici&#xa0;:
%1</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>There are also %n other copies of earlier pages of this file.</source>
        <translation>
            <numerusform>Il existe aussi %n autre copie d’une version antérieure de ce fichier.</numerusform>
            <numerusform>Il existe aussi %n autres copies de versions antérieures de ce fichier.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Another program replaced or changed the file meanwhile; nothing was written.</source>
        <translation>Un autre programme a remplacé ou modifié le fichier entre-temps&#xa0;; rien n’a été écrit.</translation>
    </message>
</context>
<context>
    <name>PageFix</name>
    <message>
        <location filename="../app/page_fix_command.cpp" line="+9"/>
        <source>--fix needs at least one file</source>
        <translation>--fix exige au moins un fichier</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>%1: changed while it was read; not written</source>
        <translation>%1&#xa0;: modifié pendant sa lecture&#xa0;; non écrit</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1: %2 cannot be mended: no colour passes its checks</source>
        <translation>%1&#xa0;: %2 ne peut pas être corrigé&#xa0;: aucune couleur ne passe ses vérifications</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+28"/>
        <source>%1: changed on disk since it was read; not written</source>
        <translation>%1&#xa0;: modifié sur le disque depuis sa lecture&#xa0;; non écrit</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: cannot write: %2</source>
        <translation>%1&#xa0;: écriture impossible&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no place for a page</source>
        <translation>aucun endroit pour une page</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>wrote %1</source>
        <translation>écrit&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../services/page_colour_writer.cpp" line="+79"/>
        <source>it changed while it was read</source>
        <translation>il a été modifié pendant sa lecture</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it was changed on disk since it was read</source>
        <translation>il a été modifié sur le disque depuis sa lecture</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 was changed on disk since it was read</source>
        <translation>%1 a été modifié sur le disque depuis sa lecture</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is no place for a page</source>
        <translation>%1 n’est pas un endroit pour une page</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1: %2 left alone in that sheet; a rule in the page overrides it</source>
        <translation>%1&#xa0;: %2 laissé tel quel dans cette feuille&#xa0;; une règle dans la page le remplace</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 left alone there (%3 styles more than this colour); a rule of its own overrides it</source>
        <translation>%1&#xa0;: %2 laissé tel quel (%3 met en forme plus que cette couleur)&#xa0;; une règle à part le remplace</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 left alone there (%3 styles more than this colour); a rule at the sheet&apos;s end overrides it</source>
        <translation>%1&#xa0;: %2 laissé tel quel (%3 met en forme plus que cette couleur)&#xa0;; une règle à la fin de la feuille le remplace</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 not changed: %3 decides it !important in another file</source>
        <translation>%1&#xa0;: %2 non modifié&#xa0;: %3 le décide !important dans un autre fichier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2 not changed: %3 is not computed here</source>
        <translation>%1&#xa0;: %2 non modifié&#xa0;: %3 n’est pas calculé ici</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 could not be written into the page</source>
        <translation>%1&#xa0;: %2 n’a pas pu être écrit dans la page</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: its &lt;BODY&gt; tag is not closed or too long; nothing is written</source>
        <translation>%1&#xa0;: sa balise &lt;BODY&gt; n’est pas fermée ou est trop longue&#xa0;; rien n’est écrit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: the remote sheet %2 is not read; it may change the colours</source>
        <translation>%1&#xa0;: la feuille distante %2 n’est pas lue&#xa0;; elle peut modifier les couleurs</translation>
    </message>
    <message numerus="yes">
        <location line="+43"/>
        <source>%1 is linked by %n other page(s)</source>
        <translation>
            <numerusform>%1 est liée par %n autre page</numerusform>
            <numerusform>%1 est liée par %n autres pages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageWriteDlg</name>
    <message>
        <location filename="../ui/main/page_write_dlg.cpp" line="+19"/>
        <source>Change the colours in the local style sheets that decide them</source>
        <translation>Modifier les couleurs dans les feuilles de style locales qui les décident</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Write Colours into a Page</source>
        <translation>Écrire les couleurs dans une page</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These changes will be written into %1:</source>
        <translation>Ces modifications seront écrites dans %1&#xa0;:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
</context>
<context>
    <name>PreviewPanel</name>
    <message>
        <location filename="../ui/main/preview_panel.cpp" line="+120"/>
        <source>Preview lines</source>
        <translation>Lignes de l’aperçu</translation>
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
        <translation>%1 non conforme</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>As seen with %1</source>
        <extracomment>The first line of a preview line&apos;s tooltip: &quot;As seen with protanopia&quot;</extracomment>
        <translation>Tel que perçu en cas de %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: %2</source>
        <extracomment>A preview line, then its contrast figures.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, as seen with %2: %3</source>
        <extracomment>A preview line, the colour-vision deficiency simulated, then the figures.</extracomment>
        <translation>%1, tel que perçu en cas de %2&#xa0;: %3</translation>
    </message>
    <message>
        <location filename="../ui/main/preview_panel.h" line="+41"/>
        <source>This is some plain text</source>
        <translation>Ceci est du texte normal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is an unvisited link</source>
        <translation>Ceci est un lien non visité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is a visited link</source>
        <translation>Ceci est un lien visité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is an active link</source>
        <translation>Ceci est un lien actif</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>RefusedPaste</name>
    <message>
        <location filename="../ui/main/refused_paste.cpp" line="+22"/>
        <source>Colours with transparency cannot be used in a page</source>
        <translation>Les couleurs avec transparence ne peuvent pas être utilisées dans une page</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Not a colour: %1</source>
        <translation>Pas une couleur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ScreenPick</name>
    <message>
        <location filename="../ui/main/screen_pick.cpp" line="+20"/>
        <source>Pick from the screen</source>
        <translation>Prélever à l’écran</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>This desktop offers no way to pick colours from the screen.</source>
        <translation>Ce bureau n’offre aucun moyen de prélever des couleurs à l’écran.</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <location filename="../ui/main/screen_picker/pick_backend.h" line="+30"/>
        <source>The colour could not be picked from the screen.</source>
        <translation>La couleur n’a pas pu être prélevée à l’écran.</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <location filename="../res/string_table.cpp" line="+16"/>
        <source>The &lt;BODY&gt; tag BGCOLOR attribute</source>
        <translation>L’attribut BGCOLOR de la balise &lt;BODY&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;BODY&gt; tag TEXT attribute</source>
        <translation>L’attribut TEXT de la balise &lt;BODY&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;BODY&gt; tag LINK attribute</source>
        <translation>L’attribut LINK de la balise &lt;BODY&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;BODY&gt; tag VLINK attribute</source>
        <translation>L’attribut VLINK de la balise &lt;BODY&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;BODY&gt; tag ALINK attribute</source>
        <translation>L’attribut ALINK de la balise &lt;BODY&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy this single colour value to the clipboard</source>
        <translation>Copier cette seule valeur de couleur dans le presse-papiers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy the entire &lt;BODY&gt; tag to the clipboard</source>
        <translation>Copier toute la balise &lt;BODY&gt; dans le presse-papiers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Create a blank HTML document containing this &lt;BODY&gt; tag</source>
        <translation>Créer un document HTML vide contenant cette balise &lt;BODY&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keep your colour values between sessions</source>
        <translation>Conserver vos valeurs de couleur d’une session à l’autre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a colour from a palette</source>
        <translation>Choisir une couleur dans une palette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a font for use in the preview panel</source>
        <translation>Choisir la police de l’aperçu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose the font style used for previewing links</source>
        <translation>Choisir le style des liens dans l’aperçu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import a &lt;BODY&gt; tag from the clipboard or an HTML file</source>
        <translation>Importer une balise &lt;BODY&gt; depuis le presse-papiers ou un fichier HTML</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only use colours guaranteed to work with 256-colour displays</source>
        <translation>Utiliser uniquement des couleurs garanties sur les écrans à 256 couleurs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speaks for itself, this one. :¬)</source>
        <translation>Tout est dans le nom.&#xa0;:¬)</translation>
    </message>
</context>
<context>
    <name>TagBoxMenu</name>
    <message>
        <location filename="../ui/main/tag_box_menu.cpp" line="+30"/>
        <source>Write colours into a page...</source>
        <translation>Écrire les couleurs dans une page…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copy as CSS</source>
        <translation>Copier en CSS</translation>
    </message>
</context>
<context>
    <name>TagEdit</name>
    <message numerus="yes">
        <location filename="../ui/dialogs/tag_edit.cpp" line="+56"/>
        <source>Not pasted: the text has %Ln character(s), and a tag can have at most %1.</source>
        <extracomment>%Ln: the length of the text refused; %1: the longest a tag can be.</extracomment>
        <translation>
            <numerusform>Non collé&#xa0;: le texte compte %Ln caractère, et une balise peut en avoir au plus %1.</numerusform>
            <numerusform>Non collé&#xa0;: le texte compte %Ln caractères, et une balise peut en avoir au plus %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagImport</name>
    <message>
        <location filename="../ui/main/tag_import.cpp" line="+60"/>
        <source>The file %1
could not be opened or does not contain a valid &lt;BODY&gt; tag.</source>
        <translation>Le fichier %1
n’a pas pu être ouvert ou ne contient pas de balise &lt;BODY&gt; valide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>Error importing tag</source>
        <translation>Erreur d’importation</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The &lt;BODY&gt; tag you supplied was not valid
or did not contain any colour attributes.
No values have been imported.</source>
        <translation>La balise &lt;BODY&gt; fournie n’était pas valide
ou ne contenait aucun attribut de couleur.
Aucune valeur n’a été importée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The &lt;BODY&gt; tag in the file you specified was not valid
or did not contain any colour attributes.
No values have been imported.</source>
        <translation>La balise &lt;BODY&gt; du fichier indiqué n’était pas valide
ou ne contenait aucun attribut de couleur.
Aucune valeur n’a été importée.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+22"/>
        <location line="+6"/>
        <source>The &lt;BODY&gt; tag has been successfully imported.
Any missing attributes have been set to default values.</source>
        <translation>La balise &lt;BODY&gt; a été importée.
Les attributs manquants ont reçu leur valeur par défaut.</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+22"/>
        <source>Tag imported</source>
        <translation>Balise importée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The page&apos;s colours have been imported.
Any colour the page does not set is the browser&apos;s default.</source>
        <translation>Les couleurs de la page ont été importées.
Toute couleur que la page ne définit pas est celle du navigateur par défaut.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 could not be worked out here and kept the default.</source>
        <extracomment>%1 lists colour names such as &quot;TEXT, LINK&quot;.</extracomment>
        <translation>Non calculable ici, valeur par défaut conservée&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The page has colours of its own for a dark scheme as well;
those of the light scheme have been imported.</source>
        <translation>La page a aussi ses propres couleurs pour un jeu de couleurs sombre&#xa0;;
ce sont celles du jeu clair qui ont été importées.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Colours imported</source>
        <translation>Couleurs importées</translation>
    </message>
</context>
<context>
    <name>Vision</name>
    <message>
        <location filename="../core/vision.cpp" line="+50"/>
        <source>protanopia</source>
        <translation>protanopie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>deuteranopia</source>
        <translation>deutéranopie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tritanopia</source>
        <translation>tritanopie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>achromatopsia</source>
        <translation>achromatopsie</translation>
    </message>
</context>
<context>
    <name>X11PickerWindow</name>
    <message>
        <location filename="../ui/main/screen_picker/x11_picker_window.cpp" line="+84"/>
        <source>Pick from the screen</source>
        <translation>Prélever à l’écran</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Keyboard busy · Click to pick · Right-click to cancel</source>
        <extracomment>Another program holds the keyboard, so the keys do not reach the picker.</extracomment>
        <translation>Clavier occupé · Cliquez pour prélever · Clic droit pour annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click or press Enter to pick · Esc to cancel</source>
        <translation>Cliquez ou appuyez sur Entrée pour prélever · Échap pour annuler</translation>
    </message>
    <message>
        <location line="+189"/>
        <source>Colour under the pointer: %1</source>
        <translation>Couleur sous le pointeur&#xa0;: %1</translation>
    </message>
</context>
</TS>
