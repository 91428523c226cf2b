<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ActionNotice</name>
    <message>
        <location filename="../ui/main/action_notice.cpp" line="+18"/>
        <source>Picked %1 for the background</source>
        <translation>Se tomó %1 para el fondo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picked %1 for the text</source>
        <translation>Se tomó %1 para el texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picked %1 for the link</source>
        <translation>Se tomó %1 para el enlace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picked %1 for the visited link</source>
        <translation>Se tomó %1 para el enlace visitado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picked %1 for the active link</source>
        <translation>Se tomó %1 para el enlace activo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pasted %1 for the background</source>
        <translation>Se pegó %1 para el fondo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pasted %1 for the text</source>
        <translation>Se pegó %1 para el texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pasted %1 for the link</source>
        <translation>Se pegó %1 para el enlace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pasted %1 for the visited link</source>
        <translation>Se pegó %1 para el enlace visitado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pasted %1 for the active link</source>
        <translation>Se pegó %1 para el enlace activo</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <location filename="../res/dialog_templates.cpp" line="+58"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swatchling version 1.3b</source>
        <translation>Swatchling versión 1.3b</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Web:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-mail:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>About Swatchling</source>
        <translation>Acerca de Swatchling</translation>
    </message>
</context>
<context>
    <name>CImportDlg</name>
    <message>
        <location line="-14"/>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose an import method</source>
        <translation>Elija un método de importación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import the following &lt;BODY&gt; tag:</source>
        <translation>Importar la siguiente etiqueta &lt;BODY&gt;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;&lt; Paste</source>
        <translation>&lt;&lt; Pegar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import settings from the following HTML file:</source>
        <translation>Importar los ajustes del siguiente archivo HTML:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse...</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Import a tag</source>
        <translation>Importar una etiqueta</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/import_dlg.cpp" line="+33"/>
        <source>&lt;BODY&gt; tag to import</source>
        <translation>Etiqueta &lt;BODY&gt; que importar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML file to import</source>
        <translation>Archivo HTML que importar</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Please enter a tag</source>
        <translation>Escriba una etiqueta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter a filename</source>
        <translation>Escriba un nombre de archivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not so fast!</source>
        <translation>¡No tan deprisa!</translation>
    </message>
</context>
<context>
    <name>COptionsDlg</name>
    <message>
        <location filename="../res/dialog_templates.cpp" line="-40"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview font</source>
        <translation>Fuente de la vista previa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Preview link style</source>
        <translation>Estilo de los enlaces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>General options</source>
        <translation>Opciones generales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save colours on exit</source>
        <translation>Guardar los colores al salir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show and export tags in lowercase</source>
        <translation>Mostrar y exportar las etiquetas en minúsculas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New pages:</source>
        <translation>Páginas nuevas:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview as seen with:</source>
        <translation>Simular en la vista previa:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show contrast in the preview</source>
        <translation>Mostrar el contraste en la vista previa</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Swatchling Options</source>
        <translation>Opciones de Swatchling</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/options_dlg.cpp" line="+37"/>
        <source>Normal colour vision</source>
        <translation>Visión normal del color</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protanopia (no red cones)</source>
        <translation>Protanopía (sin conos rojos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deuteranopia (no green cones)</source>
        <translation>Deuteranopía (sin conos verdes)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tritanopia (no blue cones)</source>
        <translation>Tritanopía (sin conos azules)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Achromatopsia (no colour)</source>
        <translation>Acromatopsia (sin color)</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>HTML 4 with &lt;BODY&gt; attributes</source>
        <translation>HTML 4 con atributos de &lt;BODY&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML5 with a style sheet</source>
        <translation>HTML5 con una hoja de estilo</translation>
    </message>
</context>
<context>
    <name>CPickerDlg</name>
    <message>
        <location filename="../res/dialog_templates.cpp" line="-87"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML Elements</source>
        <translation>Elementos HTML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unvisited Link</source>
        <translation>Enlace sin visitar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visited Link</source>
        <translation>Enlace visitado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active Link</source>
        <translation>Enlace activo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour Values</source>
        <translation>Valores de color</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/main/picker_controls.h" line="+25"/>
        <source>Red</source>
        <translation>Rojo</translation>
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
        <translation>Azul</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import a tag...</source>
        <translation>Importar etiqueta…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a colour...</source>
        <translation>Elegir un color…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML Text</source>
        <translation>Texto HTML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Colour Value</source>
        <translation>Valor del color actual</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Body Tag</source>
        <translation>Etiqueta Body</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Create Page...</source>
        <translation>Crear página…</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/main/picker_dlg.cpp" line="+87"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(Right-click for
information)</source>
        <translation>(Clic derecho:
información)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options...</source>
        <translation>Opciones…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use only web-safe colours</source>
        <translation>Usar solo colores seguros para la web</translation>
    </message>
    <message>
        <location filename="../ui/main/picker_dlg.cpp" line="+76"/>
        <source>%1, hexadecimal</source>
        <extracomment>A screen reader&apos;s name of a channel&apos;s hex box: &quot;Red, hexadecimal&quot;</extracomment>
        <translation>%1, hexadecimal</translation>
    </message>
    <message>
        <location line="+295"/>
        <source>Choose a colour</source>
        <translation>Elegir un color</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Are you sure you want to convert all
current colours to web-safe values?</source>
        <translation>¿Seguro que desea convertir todos los
colores actuales en valores seguros para la web?</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/main/tag_import.cpp" line="+76"/>
        <source>Confirm colour changes</source>
        <translation>Confirmar los cambios de color</translation>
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
        <translation>¿Convertir todos los colores importados en valores seguros para la web?</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>You cannot import from more than one file.</source>
        <translation>No se puede importar de más de un archivo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One at a time please!</source>
        <translation>¡De uno en uno, por favor!</translation>
    </message>
    <message>
        <location filename="../ui/main/picker_dlg.cpp" line="+94"/>
        <source>New file successfully created:
%1</source>
        <translation>Archivo nuevo creado correctamente:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was an error creating the following file:
%1</source>
        <translation>Se produjo un error al crear el siguiente archivo:
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File created</source>
        <translation>Archivo creado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error creating file</source>
        <translation>Error al crear el archivo</translation>
    </message>
</context>
<context>
    <name>ClipboardReader</name>
    <message>
        <location filename="../ui/common/clipboard_reader.cpp" line="+153"/>
        <source>The clipboard&apos;s owner did not answer</source>
        <translation>El programa que tiene el portapapeles no respondió</translation>
    </message>
</context>
<context>
    <name>ColourState</name>
    <message>
        <location filename="../model/colour_commands.cpp" line="+31"/>
        <source>Change a channel</source>
        <translation>Cambiar un canal</translation>
    </message>
    <message>
        <location filename="../model/colour_editor.cpp" line="+78"/>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use only web-safe colours</source>
        <translation>Usar solo colores seguros para la web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use any colour</source>
        <translation>Usar cualquier color</translation>
    </message>
    <message>
        <location filename="../ui/main/colour_paste.cpp" line="+64"/>
        <source>Paste a colour</source>
        <translation>Pegar un color</translation>
    </message>
    <message>
        <location filename="../ui/main/picker_dlg.cpp" line="-230"/>
        <source>Type a colour</source>
        <translation>Escribir un color</translation>
    </message>
</context>
<context>
    <name>ColourSwatch</name>
    <message>
        <location filename="../ui/main/colour_swatch.cpp" line="+52"/>
        <source>Current colour #%1</source>
        <translation>Color actual #%1</translation>
    </message>
</context>
<context>
    <name>ColourValueMenu</name>
    <message>
        <location filename="../ui/main/colour_value_menu.cpp" line="+49"/>
        <source>Right-click or press Shift+F10 for: undo and redo, copy as #RRGGBB, rgb() or hsl(), paste a colour, pick from the screen, raise contrast</source>
        <translation>Clic derecho o Mayús+F10 para: deshacer y rehacer, copiar como #RRGGBB, rgb() o hsl(), pegar un color, tomar de la pantalla, aumentar el contraste</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Undo</source>
        <extracomment>The step&apos;s text follows: &quot;Undo Paste a colour&quot;</extracomment>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo %1</source>
        <translation>Deshacer «%1»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo %1</source>
        <translation>Rehacer «%1»</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Copy as #RRGGBB</source>
        <translation>Copiar como #RRGGBB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy as rgb()</source>
        <translation>Copiar como rgb()</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy as hsl()</source>
        <translation>Copiar como hsl()</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paste a colour</source>
        <translation>Pegar un color</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pick from the screen</source>
        <translation>Tomar de la pantalla</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../main.cpp" line="+60"/>
        <source>swatchling: cannot start: no display (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>swatchling: no se puede iniciar: no hay pantalla (DISPLAY y WAYLAND_DISPLAY no están definidas)</translation>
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
        <translation>Uso: swatchling [opción-de-Qt ...] [ARCHIVO]
     swatchling --check [--verbose] [--level=AA|AAA] [--vision=NOMBRE]
                [--format=text|json] ARCHIVO ...
     swatchling --fix [--level=AA|AAA] [--in-sheets] [--dry-run] ARCHIVO ...

Edita los cinco colores de una página HTML (fondo, texto, enlaces no
visitados, visitados y activos) en una sola ventana, con una vista previa
en directo, y produce la etiqueta &lt;BODY&gt; para copiarla, o escribe los
colores en una página.

  ARCHIVO        un archivo HTML o de texto cuya etiqueta &lt;BODY&gt; y hojas de
                 estilo dan los colores al abrir la ventana
  -c, --check    comprobar los colores de cada ARCHIVO sin abrir ninguna
                 ventana
  --fix          corregir los colores que no cumplen de cada ARCHIVO sin
                 ventana
  -h, --help     mostrar esta ayuda y terminar
  --version      mostrar la versión y terminar

Comprobación de páginas (-c, --check): el texto y los tres enlaces de cada
ARCHIVO, tal como los colorean su etiqueta &lt;BODY&gt; y sus hojas de estilo, en
el esquema claro y, si la página tiene uno, en el oscuro: contra el fondo
(4,5:1), y cada enlace contra el texto (3:1); un color que la página no
define es el del navegador. Una línea por cada comprobación que no se
cumple, y luego «N archivos, M no cumplen».
  --verbose         mostrar también las comprobaciones que se cumplen y de
                    dónde viene cada color
  --level=AAA       el texto y los enlaces necesitan 7:1 contra el fondo
  --vision=NOMBRE   comprobar los colores tal como se ven con protanopia,
                    deuteranopia, tritanopia o achromatopsia
  --format=json     un objeto JSON por archivo, con todas las cifras
  --                todos los argumentos siguientes son ARCHIVOS
Estado de salida: 0 si se cumplen todas las comprobaciones, 1 si alguna no
se cumple, 2 si un archivo no se puede leer o no contiene ni una etiqueta
&lt;BODY&gt; ni una hoja de estilo.

Corrección de páginas (--fix): cada comprobación que no se cumple de cada
ARCHIVO, en ambos esquemas, se corrige como lo hace «Aumentar el contraste»
(el fondo se queda como está), y los colores se escriben de nuevo en la
página; todos los demás bytes se quedan como estaban. Una línea por cambio.
  --in-sheets       cambiar un color en la hoja de estilo local que lo
                    decide, en lugar de sobrescribirlo en la página
  --dry-run         mostrar los cambios sin escribir nada
Estado de salida: 0 si después todas las páginas cumplen, 1 si una
comprobación no se pudo corregir, 2 si una página no se pudo leer o
escribir.

Se aceptan las opciones propias de Qt (-platform NOMBRE, -style NOMBRE,
...); cualquier otro argumento que empiece por «-» se ignora.

Configuración: $XDG_CONFIG_HOME/Marrowby Software/Swatchling.conf
               (~/.config/Marrowby Software/Swatchling.conf si
               XDG_CONFIG_HOME no está definida)
Más información: man swatchling
</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>swatchling: cannot write to standard output: %1</source>
        <translation>swatchling: no se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>swatchling: cannot write to standard output</source>
        <translation>swatchling: no se puede escribir en la salida estándar</translation>
    </message>
</context>
<context>
    <name>Contrast</name>
    <message>
        <location filename="../core/contrast.h" line="+53"/>
        <source>Contrast with the background: %1</source>
        <translation>Contraste con el fondo: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contrast with the plain text: %1</source>
        <translation>Contraste con el texto corrido: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Normal text: passes AAA (at least %1)</source>
        <translation>Texto normal: cumple AAA (al menos %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal text: passes AA (at least %1)</source>
        <translation>Texto normal: cumple AA (al menos %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal text: fails (below %1)
Large text: passes AA (at least %2)</source>
        <translation>Texto normal: no cumple (menos de %1)
Texto grande: cumple AA (al menos %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Normal text: fails, also as large text (below %1)</source>
        <translation>Texto normal: no cumple, tampoco como texto grande (menos de %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(links told apart by colour alone need at least %1)</source>
        <translation>(los enlaces que solo se distinguen por el color necesitan al menos %1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 to 1</source>
        <translation>%1 a 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 against the background, %2</source>
        <translation>%1 con el fondo, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 against the text, %2</source>
        <translation>%1 con el texto, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AA for large text only</source>
        <translation>AA solo para texto grande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>too low</source>
        <translation>demasiado bajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>enough</source>
        <translation>suficiente</translation>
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
        <translation>Aumentar el contraste a %1 (AA)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Raise contrast to %1 (AAA)</source>
        <extracomment>%1 is the threshold, &quot;7:1&quot;</extracomment>
        <translation>Aumentar el contraste a %1 (AAA)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Raise contrast</source>
        <translation>Aumentar el contraste</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1 – reached (%2)</source>
        <extracomment>The figure is the contrast the colours have now, e.g. &quot;8.21:1&quot;.</extracomment>
        <translation>%1 – alcanzado (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 – no colour reaches it</source>
        <translation>%1 – ningún color lo alcanza</translation>
    </message>
</context>
<context>
    <name>FileImportRunner</name>
    <message>
        <location filename="../ui/main/file_import_runner.cpp" line="+89"/>
        <source>Importing tag</source>
        <translation>Importando la etiqueta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading %1...</source>
        <translation>Leyendo %1…</translation>
    </message>
</context>
<context>
    <name>FileType</name>
    <message>
        <location filename="../ui/common/platform_ui.cpp" line="+53"/>
        <source>HTML Files (*.html, *.htm)</source>
        <translation>Archivos HTML (*.html, *.htm)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Text Files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
</context>
<context>
    <name>LinkOpening</name>
    <message>
        <location filename="../ui/hyperlink/link_opening.cpp" line="+25"/>
        <source>The operating system is out
of memory or resources.</source>
        <translation>El sistema operativo no tiene
suficiente memoria o recursos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The specified file was not found.</source>
        <translation>No se encontró el archivo indicado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The specified path was not found.</source>
        <translation>No se encontró la ruta indicada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The operating system denied
access to the specified file.</source>
        <translation>El sistema operativo denegó
el acceso al archivo indicado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There was not enough memory to complete the operation.</source>
        <translation>No había memoria suficiente para completar la operación.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>El archivo .EXE no es válido
(.EXE no Win32 o error en la imagen .EXE).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A sharing violation occurred. </source>
        <translation>Se produjo una infracción de uso compartido. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>La asociación del tipo de archivo
está incompleta o no es válida.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>No se pudo completar la transacción DDE
porque la solicitud superó el tiempo de espera.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The DDE transaction failed.</source>
        <translation>La transacción DDE falló.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>No se pudo completar la transacción DDE
porque se estaban procesando
otras transacciones DDE.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>No hay ninguna aplicación asociada
a la extensión de archivo indicada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The specified dynamic-link library was not found.</source>
        <translation>No se encontró la biblioteca de vínculos dinámicos indicada.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Se produjo un error desconocido (%1).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can&apos;t open link:

%1</source>
        <translation>No se puede abrir el enlace:

%1</translation>
    </message>
</context>
<context>
    <name>PageCheck</name>
    <message>
        <location filename="../app/page_command_output.cpp" line="+22"/>
        <source>Try &apos;swatchling --help&apos;.</source>
        <translation>Pruebe «swatchling --help».</translation>
    </message>
    <message>
        <location filename="../app/page_check_command.cpp" line="-127"/>
        <location filename="../app/page_fix_command.cpp" line="-37"/>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../app/page_fix_command.cpp" line="-12"/>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../app/page_fix_command.cpp" line="+8"/>
        <source>--level is AA or AAA, not &quot;%1&quot;</source>
        <translation>--level es AA o AAA, no «%1»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--vision is protanopia, deuteranopia, tritanopia, achromatopsia or normal, not &quot;%1&quot;</source>
        <translation>--vision es protanopia, deuteranopia, tritanopia, achromatopsia o normal, no «%1»</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--format is text or json, not &quot;%1&quot;</source>
        <translation>--format es text o json, no «%1»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--check needs at least one file</source>
        <translation>--check necesita al menos un archivo</translation>
    </message>
    <message numerus="yes">
        <location line="+128"/>
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n fail(s)</source>
        <translation>
            <numerusform>%n no cumple</numerusform>
            <numerusform>%n no cumplen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n could not be checked</source>
        <translation>
            <numerusform>%n no se pudo comprobar</numerusform>
            <numerusform>%n no se pudieron comprobar</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cannot write the results: %1</source>
        <translation>no se pueden escribir los resultados: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cannot write the results</source>
        <translation>no se pueden escribir los resultados</translation>
    </message>
    <message>
        <location filename="../core/page_check_report.h" line="+29"/>
        <source>%1 %2 on %3 %4: %5, passes %6 (needs %7)</source>
        <translation>%1 %2 sobre %3 %4: %5, cumple %6 (necesita %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 on %3 %4: %5, fails %6 (needs %7)</source>
        <translation>%1 %2 sobre %3 %4: %5, no cumple %6 (necesita %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 against %3 %4: %5, passes (needs %7)</source>
        <translation>%1 %2 frente a %3 %4: %5, cumple (necesita %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 against %3 %4: %5, fails (needs %7)</source>
        <translation>%1 %2 frente a %3 %4: %5, no cumple (necesita %7)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2 on %3 %4, seen with %8 as %9 on %10: %5, passes %6 (needs %7)</source>
        <translation>%1 %2 sobre %3 %4, visto con %8 como %9 sobre %10: %5, cumple %6 (necesita %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 on %3 %4, seen with %8 as %9 on %10: %5, fails %6 (needs %7)</source>
        <translation>%1 %2 sobre %3 %4, visto con %8 como %9 sobre %10: %5, no cumple %6 (necesita %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 against %3 %4, seen with %8 as %9 against %10: %5, passes (needs %7)</source>
        <translation>%1 %2 frente a %3 %4, visto con %8 como %9 frente a %10: %5, cumple (necesita %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 against %3 %4, seen with %8 as %9 against %10: %5, fails (needs %7)</source>
        <translation>%1 %2 frente a %3 %4, visto con %8 como %9 frente a %10: %5, no cumple (necesita %7)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>protanopia</source>
        <translation>protanopía</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>deuteranopia</source>
        <translation>deuteranopía</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tritanopia</source>
        <translation>tritanopía</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>achromatopsia</source>
        <translation>acromatopsia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (browser default)</source>
        <translation>%1 (predeterminado del navegador)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 from %3:%4 (%5)</source>
        <translation>%1 %2 de %3:%4 (%5)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 from %3:%4 (%5), not computed here</source>
        <translation>%1 %2 de %3:%4 (%5), no calculado aquí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sets no colours</source>
        <translation>no define ningún color</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the sheet %1 is not read: it is not a local file</source>
        <translation>la hoja de estilo %1 no se lee: no es un archivo local</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the sheet %1 is not read: no such file</source>
        <translation>la hoja de estilo %1 no se lee: no existe el archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sheet %1 cannot be read</source>
        <translation>la hoja de estilo %1 no se puede leer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>@import %1 is ignored: it comes after other rules</source>
        <translation>@import %1 se ignora: va después de otras reglas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>@import %1 is ignored: the sheet imports itself</source>
        <translation>@import %1 se ignora: la hoja se importa a sí misma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the nested rule %1 is not read: nested rules are not supported</source>
        <translation>la regla anidada %1 no se lee: las reglas anidadas no se admiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the background of %1 has an image: only its colour is checked</source>
        <translation>el fondo de %1 tiene una imagen: solo se comprueba su color</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the rest of this sheet is not read: its blocks nest too deeply</source>
        <translation>el resto de esta hoja no se lee: sus bloques están anidados a demasiada profundidad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the sheets set too many properties: the rest are not read</source>
        <translation>las hojas definen demasiadas propiedades: el resto no se lee</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is %2, which is not computed here (%3): its checks are left out</source>
        <translation>%1 es %2, que no se calcula aquí (%3): sus comprobaciones se omiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is %2, which is translucent: it is checked as laid over the colour behind it</source>
        <translation>%1 es %2, que es translúcido: se comprueba puesto sobre el color que tiene detrás</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a colour space other than sRGB</source>
        <translation>un espacio de color distinto de sRGB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a mix of colours</source>
        <translation>una mezcla de colores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a colour made from another</source>
        <translation>un color derivado de otro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it depends on the colour scheme</source>
        <translation>depende del esquema de colores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a system colour, which the browser and the desktop decide</source>
        <translation>un color del sistema, que deciden el navegador y el escritorio</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is a directory</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot be opened: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>holds neither a &lt;BODY&gt; tag nor a style sheet</source>
        <translation>no contiene ni una etiqueta &lt;BODY&gt; ni una hoja de estilo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its &lt;BODY&gt; tag is not closed</source>
        <translation>su etiqueta &lt;BODY&gt; no está cerrada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its &lt;BODY&gt; tag is not closed within 1 MiB</source>
        <translation>su etiqueta &lt;BODY&gt; no se cierra dentro de 1 MiB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its &lt;BODY&gt; tag has no colour attribute that can be read</source>
        <translation>su etiqueta &lt;BODY&gt; no tiene ningún atributo de color legible</translation>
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
        <translation>No se pudo leer la página %1:
%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+45"/>
        <source>Error writing colours</source>
        <translation>Error al escribir los colores</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Nothing changes: the page shows these colours already.</source>
        <translation>No cambia nada: la página ya muestra estos colores.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The colours could not be written into %1:
%2</source>
        <translation>No se pudieron escribir los colores en %1:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Written before the error:
%1</source>
        <translation>Escrito antes del error:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The colours were written into:
%1</source>
        <translation>Los colores se escribieron en:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colours written</source>
        <translation>Colores escritos</translation>
    </message>
</context>
<context>
    <name>PageFileWriter</name>
    <message>
        <location filename="../services/page_file_writer.cpp" line="+889"/>
        <source>A copy of the earlier page was left at:
%1</source>
        <translation>Se dejó una copia de la página anterior en:
%1</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>There are also %n other copies of earlier pages of this file.</source>
        <translation>
            <numerusform>También hay %n copia más de una versión anterior de este archivo.</numerusform>
            <numerusform>También hay %n copias más de versiones anteriores de este archivo.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Another program replaced or changed the file meanwhile; nothing was written.</source>
        <translation>Otro programa ha sustituido o modificado el archivo entretanto; no se ha escrito nada.</translation>
    </message>
</context>
<context>
    <name>PageFix</name>
    <message>
        <location filename="../app/page_fix_command.cpp" line="+9"/>
        <source>--fix needs at least one file</source>
        <translation>--fix necesita al menos un archivo</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>%1: changed while it was read; not written</source>
        <translation>%1: cambió mientras se leía; no se ha escrito</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1: %2 cannot be mended: no colour passes its checks</source>
        <translation>%1: %2 no se puede corregir: ningún color cumple sus comprobaciones</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+28"/>
        <source>%1: changed on disk since it was read; not written</source>
        <translation>%1: cambió en el disco desde que se leyó; no se ha escrito</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: cannot write: %2</source>
        <translation>%1: no se puede escribir: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no place for a page</source>
        <translation>no es un lugar para una página</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>wrote %1</source>
        <translation>escrito: %1</translation>
    </message>
    <message>
        <location filename="../services/page_colour_writer.cpp" line="+79"/>
        <source>it changed while it was read</source>
        <translation>cambió mientras se leía</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it was changed on disk since it was read</source>
        <translation>se cambió en el disco desde que se leyó</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 was changed on disk since it was read</source>
        <translation>%1 se cambió en el disco desde que se leyó</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is no place for a page</source>
        <translation>%1 no es un lugar para una página</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1: %2 left alone in that sheet; a rule in the page overrides it</source>
        <translation>%1: %2 se deja como está en esa hoja; una regla en la página lo sobrescribe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 left alone there (%3 styles more than this colour); a rule of its own overrides it</source>
        <translation>%1: %2 se deja como está (%3 da estilo a más que este color); una regla propia lo sobrescribe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 left alone there (%3 styles more than this colour); a rule at the sheet&apos;s end overrides it</source>
        <translation>%1: %2 se deja como está (%3 da estilo a más que este color); una regla al final de la hoja lo sobrescribe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 not changed: %3 decides it !important in another file</source>
        <translation>%1: %2 no cambiado: %3 lo decide con !important en otro archivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2 not changed: %3 is not computed here</source>
        <translation>%1: %2 no cambiado: %3 no se calcula aquí</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 could not be written into the page</source>
        <translation>%1: %2 no se pudo escribir en la página</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: its &lt;BODY&gt; tag is not closed or too long; nothing is written</source>
        <translation>%1: su etiqueta &lt;BODY&gt; no está cerrada o es demasiado larga; no se escribe nada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: the remote sheet %2 is not read; it may change the colours</source>
        <translation>%1: la hoja remota %2 no se lee; puede cambiar los colores</translation>
    </message>
    <message numerus="yes">
        <location line="+43"/>
        <source>%1 is linked by %n other page(s)</source>
        <translation>
            <numerusform>%1 está enlazada por %n página más</numerusform>
            <numerusform>%1 está enlazada por %n páginas más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageWriteDlg</name>
    <message>
        <location filename="../ui/main/page_write_dlg.cpp" line="+19"/>
        <source>Change the colours in the local style sheets that decide them</source>
        <translation>Cambiar los colores en las hojas de estilo locales que los deciden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Write Colours into a Page</source>
        <translation>Escribir los colores en una página</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These changes will be written into %1:</source>
        <translation>Estos cambios se escribirán en %1:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
</context>
<context>
    <name>PreviewPanel</name>
    <message>
        <location filename="../ui/main/preview_panel.cpp" line="+120"/>
        <source>Preview lines</source>
        <translation>Líneas de la vista previa</translation>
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
        <translation>%1 no cumple</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>As seen with %1</source>
        <extracomment>The first line of a preview line&apos;s tooltip: &quot;As seen with protanopia&quot;</extracomment>
        <translation>Tal como se ve con %1</translation>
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
        <translation>%1, tal como se ve con %2: %3</translation>
    </message>
    <message>
        <location filename="../ui/main/preview_panel.h" line="+41"/>
        <source>This is some plain text</source>
        <translation>Esto es texto normal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is an unvisited link</source>
        <translation>Un enlace no visitado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is a visited link</source>
        <translation>Un enlace visitado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is an active link</source>
        <translation>Un enlace activo</translation>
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
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>RefusedPaste</name>
    <message>
        <location filename="../ui/main/refused_paste.cpp" line="+22"/>
        <source>Colours with transparency cannot be used in a page</source>
        <translation>Los colores con transparencia no se pueden usar en una página</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Not a colour: %1</source>
        <translation>No es un color: %1</translation>
    </message>
</context>
<context>
    <name>ScreenPick</name>
    <message>
        <location filename="../ui/main/screen_pick.cpp" line="+20"/>
        <source>Pick from the screen</source>
        <translation>Tomar de la pantalla</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>This desktop offers no way to pick colours from the screen.</source>
        <translation>Este escritorio no ofrece ninguna forma de tomar colores de la pantalla.</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <location filename="../ui/main/screen_picker/pick_backend.h" line="+30"/>
        <source>The colour could not be picked from the screen.</source>
        <translation>No se ha podido tomar el color de la pantalla.</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <location filename="../res/string_table.cpp" line="+16"/>
        <source>The &lt;BODY&gt; tag BGCOLOR attribute</source>
        <translation>El atributo BGCOLOR de la etiqueta &lt;BODY&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;BODY&gt; tag TEXT attribute</source>
        <translation>El atributo TEXT de la etiqueta &lt;BODY&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;BODY&gt; tag LINK attribute</source>
        <translation>El atributo LINK de la etiqueta &lt;BODY&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;BODY&gt; tag VLINK attribute</source>
        <translation>El atributo VLINK de la etiqueta &lt;BODY&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;BODY&gt; tag ALINK attribute</source>
        <translation>El atributo ALINK de la etiqueta &lt;BODY&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy this single colour value to the clipboard</source>
        <translation>Copiar solo este valor de color al portapapeles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy the entire &lt;BODY&gt; tag to the clipboard</source>
        <translation>Copiar la etiqueta &lt;BODY&gt; completa al portapapeles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Create a blank HTML document containing this &lt;BODY&gt; tag</source>
        <translation>Crear un documento HTML en blanco con esta etiqueta &lt;BODY&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keep your colour values between sessions</source>
        <translation>Conservar los valores de color entre sesiones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a colour from a palette</source>
        <translation>Elegir un color de una paleta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a font for use in the preview panel</source>
        <translation>Elegir la fuente de la vista previa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose the font style used for previewing links</source>
        <translation>Elegir el estilo de los enlaces en la vista previa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import a &lt;BODY&gt; tag from the clipboard or an HTML file</source>
        <translation>Importar una etiqueta &lt;BODY&gt; del portapapeles o de un archivo HTML</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only use colours guaranteed to work with 256-colour displays</source>
        <translation>Usar solo colores que funcionan seguro en pantallas de 256 colores</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speaks for itself, this one. :¬)</source>
        <translation>No necesita explicación. :¬)</translation>
    </message>
</context>
<context>
    <name>TagBoxMenu</name>
    <message>
        <location filename="../ui/main/tag_box_menu.cpp" line="+30"/>
        <source>Write colours into a page...</source>
        <translation>Escribir los colores en una página…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copy as CSS</source>
        <translation>Copiar como CSS</translation>
    </message>
</context>
<context>
    <name>TagEdit</name>
    <message numerus="yes">
        <location filename="../ui/dialogs/tag_edit.cpp" line="+56"/>
        <source>Not pasted: the text has %Ln character(s), and a tag can have at most %1.</source>
        <extracomment>%Ln: the length of the text refused; %1: the longest a tag can be.</extracomment>
        <translation>
            <numerusform>No se ha pegado: el texto tiene %Ln carácter y una etiqueta puede tener como máximo %1.</numerusform>
            <numerusform>No se ha pegado: el texto tiene %Ln caracteres y una etiqueta puede tener como máximo %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagImport</name>
    <message>
        <location filename="../ui/main/tag_import.cpp" line="+60"/>
        <source>The file %1
could not be opened or does not contain a valid &lt;BODY&gt; tag.</source>
        <translation>El archivo %1
no se pudo abrir o no contiene una etiqueta &lt;BODY&gt; válida.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>Error importing tag</source>
        <translation>Error al importar</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The &lt;BODY&gt; tag you supplied was not valid
or did not contain any colour attributes.
No values have been imported.</source>
        <translation>La etiqueta &lt;BODY&gt; indicada no era válida
o no contenía ningún atributo de color.
No se ha importado ningún valor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The &lt;BODY&gt; tag in the file you specified was not valid
or did not contain any colour attributes.
No values have been imported.</source>
        <translation>La etiqueta &lt;BODY&gt; del archivo indicado no era válida
o no contenía ningún atributo de color.
No se ha importado ningún valor.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+22"/>
        <location line="+6"/>
        <source>The &lt;BODY&gt; tag has been successfully imported.
Any missing attributes have been set to default values.</source>
        <translation>La etiqueta &lt;BODY&gt; se ha importado correctamente.
Los atributos que faltaban tienen sus valores predeterminados.</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+22"/>
        <source>Tag imported</source>
        <translation>Etiqueta importada</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The page&apos;s colours have been imported.
Any colour the page does not set is the browser&apos;s default.</source>
        <translation>Se han importado los colores de la página.
Todo color que la página no define es el predeterminado del navegador.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 could not be worked out here and kept the default.</source>
        <extracomment>%1 lists colour names such as &quot;TEXT, LINK&quot;.</extracomment>
        <translation>No se pudo calcular aquí; se mantiene el valor predeterminado: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The page has colours of its own for a dark scheme as well;
those of the light scheme have been imported.</source>
        <translation>La página también tiene colores propios para un esquema oscuro;
se han importado los del esquema claro.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Colours imported</source>
        <translation>Colores importados</translation>
    </message>
</context>
<context>
    <name>Vision</name>
    <message>
        <location filename="../core/vision.cpp" line="+50"/>
        <source>protanopia</source>
        <translation>protanopía</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>deuteranopia</source>
        <translation>deuteranopía</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>tritanopia</source>
        <translation>tritanopía</translation>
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
        <translation>Tomar de la pantalla</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Keyboard busy · Click to pick · Right-click to cancel</source>
        <extracomment>Another program holds the keyboard, so the keys do not reach the picker.</extracomment>
        <translation>Teclado ocupado · Haga clic para tomar · Clic derecho para cancelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click or press Enter to pick · Esc to cancel</source>
        <translation>Haga clic o pulse Intro para tomar · Esc para cancelar</translation>
    </message>
    <message>
        <location line="+189"/>
        <source>Colour under the pointer: %1</source>
        <translation>Color bajo el puntero: %1</translation>
    </message>
</context>
</TS>
