<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>ActionNotice</name>
    <message>
        <location filename="../ui/main/action_notice.cpp" line="+18"/>
        <source>Picked %1 for the background</source>
        <translation>Selecionado %1 para o fundo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picked %1 for the text</source>
        <translation>Selecionado %1 para o texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picked %1 for the link</source>
        <translation>Selecionado %1 para o link</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picked %1 for the visited link</source>
        <translation>Selecionado %1 para o link visitado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picked %1 for the active link</source>
        <translation>Selecionado %1 para o link ativo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pasted %1 for the background</source>
        <translation>Colado %1 para o fundo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pasted %1 for the text</source>
        <translation>Colado %1 para o texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pasted %1 for the link</source>
        <translation>Colado %1 para o link</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pasted %1 for the visited link</source>
        <translation>Colado %1 para o link visitado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pasted %1 for the active link</source>
        <translation>Colado %1 para o link ativo</translation>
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
        <translation>Swatchling versão 1.3b</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Web:</source>
        <translation>Site:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>About Swatchling</source>
        <translation>Sobre o Swatchling</translation>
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
        <translation>Escolha um método de importação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import the following &lt;BODY&gt; tag:</source>
        <translation>Importar a seguinte tag &lt;BODY&gt;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;&lt; Paste</source>
        <translation>&lt;&lt; Colar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import settings from the following HTML file:</source>
        <translation>Importar as configurações do seguinte arquivo HTML:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse...</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Import a tag</source>
        <translation>Importar uma tag</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/import_dlg.cpp" line="+33"/>
        <source>&lt;BODY&gt; tag to import</source>
        <translation>Tag &lt;BODY&gt; a importar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML file to import</source>
        <translation>Arquivo HTML a importar</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Please enter a tag</source>
        <translation>Digite uma tag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter a filename</source>
        <translation>Digite um nome de arquivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not so fast!</source>
        <translation>Calma aí!</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview font</source>
        <translation>Fonte da prévia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Preview link style</source>
        <translation>Estilo dos links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>General options</source>
        <translation>Opções gerais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save colours on exit</source>
        <translation>Salvar as cores ao sair</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show and export tags in lowercase</source>
        <translation>Mostrar e exportar as tags em minúsculas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New pages:</source>
        <translation>Novas páginas:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview as seen with:</source>
        <translation>Simular na prévia:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show contrast in the preview</source>
        <translation>Mostrar o contraste na prévia</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Swatchling Options</source>
        <translation>Opções do Swatchling</translation>
    </message>
    <message>
        <location filename="../ui/dialogs/options_dlg.cpp" line="+37"/>
        <source>Normal colour vision</source>
        <translation>Visão normal das cores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protanopia (no red cones)</source>
        <translation>Protanopia (sem cones vermelhos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deuteranopia (no green cones)</source>
        <translation>Deuteranopia (sem cones verdes)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tritanopia (no blue cones)</source>
        <translation>Tritanopia (sem cones azuis)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Achromatopsia (no colour)</source>
        <translation>Acromatopsia (sem cores)</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>HTML 4 with &lt;BODY&gt; attributes</source>
        <translation>HTML 4 com atributos de &lt;BODY&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML5 with a style sheet</source>
        <translation>HTML5 com uma folha de estilo</translation>
    </message>
</context>
<context>
    <name>CPickerDlg</name>
    <message>
        <location filename="../res/dialog_templates.cpp" line="-87"/>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML Elements</source>
        <translation>Elementos HTML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unvisited Link</source>
        <translation>Link não visitado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visited Link</source>
        <translation>Link visitado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active Link</source>
        <translation>Link ativo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colour Values</source>
        <translation>Valores de cor</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/main/picker_controls.h" line="+25"/>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>Importar tag…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a colour...</source>
        <translation>Escolher cor…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML Text</source>
        <translation>Texto HTML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Colour Value</source>
        <translation>Valor da cor atual</translation>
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
        <translation>Tag Body</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Create Page...</source>
        <translation>Criar página…</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/main/picker_dlg.cpp" line="+87"/>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(Right-click for
information)</source>
        <translation>(Clique direito:
informações)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options...</source>
        <translation>Opções…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use only web-safe colours</source>
        <translation>Usar só cores seguras para a web</translation>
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
        <translation>Escolher uma cor</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Are you sure you want to convert all
current colours to web-safe values?</source>
        <translation>Tem certeza de que deseja converter todas
as cores atuais em valores seguros para a web?</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/main/tag_import.cpp" line="+76"/>
        <source>Confirm colour changes</source>
        <translation>Confirmar alterações de cor</translation>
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
        <translation>Converter todas as cores importadas em valores seguros para a web?</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>You cannot import from more than one file.</source>
        <translation>Não é possível importar de mais de um arquivo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One at a time please!</source>
        <translation>Um de cada vez, por favor!</translation>
    </message>
    <message>
        <location filename="../ui/main/picker_dlg.cpp" line="+94"/>
        <source>New file successfully created:
%1</source>
        <translation>Novo arquivo criado com sucesso:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was an error creating the following file:
%1</source>
        <translation>Ocorreu um erro ao criar o seguinte arquivo:
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File created</source>
        <translation>Arquivo criado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error creating file</source>
        <translation>Erro ao criar o arquivo</translation>
    </message>
</context>
<context>
    <name>ClipboardReader</name>
    <message>
        <location filename="../ui/common/clipboard_reader.cpp" line="+153"/>
        <source>The clipboard&apos;s owner did not answer</source>
        <translation>O programa que detém a área de transferência não respondeu</translation>
    </message>
</context>
<context>
    <name>ColourState</name>
    <message>
        <location filename="../model/colour_commands.cpp" line="+31"/>
        <source>Change a channel</source>
        <translation>Alterar um canal</translation>
    </message>
    <message>
        <location filename="../model/colour_editor.cpp" line="+78"/>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Use only web-safe colours</source>
        <translation>Usar só cores seguras para a web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use any colour</source>
        <translation>Usar qualquer cor</translation>
    </message>
    <message>
        <location filename="../ui/main/colour_paste.cpp" line="+64"/>
        <source>Paste a colour</source>
        <translation>Colar uma cor</translation>
    </message>
    <message>
        <location filename="../ui/main/picker_dlg.cpp" line="-230"/>
        <source>Type a colour</source>
        <translation>Digitar uma cor</translation>
    </message>
</context>
<context>
    <name>ColourSwatch</name>
    <message>
        <location filename="../ui/main/colour_swatch.cpp" line="+52"/>
        <source>Current colour #%1</source>
        <translation>Cor atual #%1</translation>
    </message>
</context>
<context>
    <name>ColourValueMenu</name>
    <message>
        <location filename="../ui/main/colour_value_menu.cpp" line="+49"/>
        <source>Right-click or press Shift+F10 for: undo and redo, copy as #RRGGBB, rgb() or hsl(), paste a colour, pick from the screen, raise contrast</source>
        <translation>Clique direito ou Shift+F10 para: desfazer e refazer, copiar como #RRGGBB, rgb() ou hsl(), colar uma cor, selecionar na tela, aumentar o contraste</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Undo</source>
        <extracomment>The step&apos;s text follows: &quot;Undo Paste a colour&quot;</extracomment>
        <translation>Desfazer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo %1</source>
        <translation>Desfazer “%1”</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo %1</source>
        <translation>Refazer “%1”</translation>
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
        <translation>Colar uma cor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pick from the screen</source>
        <translation>Selecionar na tela</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../main.cpp" line="+60"/>
        <source>swatchling: cannot start: no display (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>swatchling: não é possível iniciar: nenhuma tela (DISPLAY e WAYLAND_DISPLAY não estão definidas)</translation>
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
        <translation>Uso: swatchling [opção-do-Qt ...] [ARQUIVO]
     swatchling --check [--verbose] [--level=AA|AAA] [--vision=NOME]
                [--format=text|json] ARQUIVO ...
     swatchling --fix [--level=AA|AAA] [--in-sheets] [--dry-run] ARQUIVO ...

Edita as cinco cores de uma página HTML (fundo, texto, links não visitados,
visitados e ativos) em uma só janela, com uma prévia ao vivo, e produz a
tag &lt;BODY&gt; para copiar, ou grava as cores em uma página.

  ARQUIVO        um arquivo HTML ou de texto cuja tag &lt;BODY&gt; e folhas de
                 estilo dão as cores quando a janela abre
  -c, --check    verificar as cores de cada ARQUIVO sem abrir uma janela
  --fix          corrigir as cores que não atendem de cada ARQUIVO sem janela
  -h, --help     mostrar esta ajuda e sair
  --version      mostrar a versão e sair

Verificação de páginas (-c, --check): o texto e os três links de cada
ARQUIVO, como sua tag &lt;BODY&gt; e suas folhas de estilo os colorem, no esquema
claro e, quando a página tem um, no escuro: em relação ao fundo (4,5:1), e
cada link em relação ao texto (3:1); uma cor que a página não define é a
do navegador. Uma linha por verificação que não atende, depois “N arquivos,
M não atendem”.
  --verbose         mostrar também as verificações que atendem e de onde
                    vem cada cor
  --level=AAA       o texto e os links precisam de 7:1 em relação ao fundo
  --vision=NOME     verificar as cores como vistas com protanopia,
                    deuteranopia, tritanopia ou achromatopsia
  --format=json     um objeto JSON por arquivo, com todos os valores
  --                todo argumento seguinte é um ARQUIVO
Status de saída: 0 quando todas as verificações atendem, 1 quando uma não
atende, 2 quando um arquivo não pode ser lido ou não contém nem uma tag
&lt;BODY&gt; nem uma folha de estilo.

Correção de páginas (--fix): cada verificação que não atende de cada
ARQUIVO, nos dois esquemas, é corrigida como faz “Aumentar o contraste” (o
fundo fica como está), e as cores são gravadas de volta na página; todos
os outros bytes ficam como estavam. Uma linha por alteração.
  --in-sheets       alterar uma cor na folha de estilo local que a decide,
                    em vez de sobrescrevê-la na página
  --dry-run         mostrar as alterações sem gravar nada
Status de saída: 0 quando depois todas as páginas atendem, 1 quando uma
verificação não pôde ser corrigida, 2 quando uma página não pôde ser lida
ou gravada.

As opções do próprio Qt (-platform NOME, -style NOME, ...) são aceitas;
qualquer outro argumento que comece com “-” é ignorado.

Configurações: $XDG_CONFIG_HOME/Marrowby Software/Swatchling.conf
               (~/.config/Marrowby Software/Swatchling.conf quando
               XDG_CONFIG_HOME não está definida)
Mais informações: man swatchling
</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>swatchling: cannot write to standard output: %1</source>
        <translation>swatchling: não é possível gravar na saída padrão: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>swatchling: cannot write to standard output</source>
        <translation>swatchling: não é possível gravar na saída padrão</translation>
    </message>
</context>
<context>
    <name>Contrast</name>
    <message>
        <location filename="../core/contrast.h" line="+53"/>
        <source>Contrast with the background: %1</source>
        <translation>Contraste com o fundo: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contrast with the plain text: %1</source>
        <translation>Contraste com o texto corrido: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Normal text: passes AAA (at least %1)</source>
        <translation>Texto normal: atende AAA (pelo menos %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal text: passes AA (at least %1)</source>
        <translation>Texto normal: atende AA (pelo menos %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal text: fails (below %1)
Large text: passes AA (at least %2)</source>
        <translation>Texto normal: não atende (abaixo de %1)
Texto grande: atende AA (pelo menos %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Normal text: fails, also as large text (below %1)</source>
        <translation>Texto normal: não atende, nem como texto grande (abaixo de %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(links told apart by colour alone need at least %1)</source>
        <translation>(links diferenciados só pela cor precisam de pelo menos %1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 to 1</source>
        <translation>%1 para 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 against the background, %2</source>
        <translation>%1 com o fundo, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 against the text, %2</source>
        <translation>%1 com o texto, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AA for large text only</source>
        <translation>AA só para texto grande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>too low</source>
        <translation>baixo demais</translation>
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
        <translation>Aumentar o contraste para %1 (AA)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Raise contrast to %1 (AAA)</source>
        <extracomment>%1 is the threshold, &quot;7:1&quot;</extracomment>
        <translation>Aumentar o contraste para %1 (AAA)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Raise contrast</source>
        <translation>Aumentar o contraste</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1 – reached (%2)</source>
        <extracomment>The figure is the contrast the colours have now, e.g. &quot;8.21:1&quot;.</extracomment>
        <translation>%1 – atingido (%2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 – no colour reaches it</source>
        <translation>%1 – nenhuma cor o atinge</translation>
    </message>
</context>
<context>
    <name>FileImportRunner</name>
    <message>
        <location filename="../ui/main/file_import_runner.cpp" line="+89"/>
        <source>Importing tag</source>
        <translation>Importando a tag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading %1...</source>
        <translation>Lendo %1…</translation>
    </message>
</context>
<context>
    <name>FileType</name>
    <message>
        <location filename="../ui/common/platform_ui.cpp" line="+53"/>
        <source>HTML Files (*.html, *.htm)</source>
        <translation>Arquivos HTML (*.html, *.htm)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Text Files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
</context>
<context>
    <name>LinkOpening</name>
    <message>
        <location filename="../ui/hyperlink/link_opening.cpp" line="+25"/>
        <source>The operating system is out
of memory or resources.</source>
        <translation>O sistema operacional está sem
memória ou recursos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The specified file was not found.</source>
        <translation>O arquivo especificado não foi encontrado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The specified path was not found.</source>
        <translation>O caminho especificado não foi encontrado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The operating system denied
access to the specified file.</source>
        <translation>O sistema operacional negou
o acesso ao arquivo especificado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Não havia memória suficiente para concluir a operação.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>O arquivo .EXE é inválido
(.EXE não Win32 ou erro na imagem .EXE).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A sharing violation occurred. </source>
        <translation>Ocorreu uma violação de compartilhamento. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>A associação do tipo de arquivo
está incompleta ou inválida.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Não foi possível concluir a transação DDE
porque o tempo da solicitação se esgotou.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The DDE transaction failed.</source>
        <translation>A transação DDE falhou.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Não foi possível concluir a transação DDE
porque outras transações DDE
estavam em andamento.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Não há nenhum aplicativo associado
à extensão de arquivo indicada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The specified dynamic-link library was not found.</source>
        <translation>A biblioteca de vínculo dinâmico especificada não foi encontrada.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Ocorreu um erro desconhecido (%1).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can&apos;t open link:

%1</source>
        <translation>Não é possível abrir o link:

%1</translation>
    </message>
</context>
<context>
    <name>PageCheck</name>
    <message>
        <location filename="../app/page_command_output.cpp" line="+22"/>
        <source>Try &apos;swatchling --help&apos;.</source>
        <translation>Tente “swatchling --help”.</translation>
    </message>
    <message>
        <location filename="../app/page_check_command.cpp" line="-127"/>
        <location filename="../app/page_fix_command.cpp" line="-37"/>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../app/page_fix_command.cpp" line="-12"/>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../app/page_fix_command.cpp" line="+8"/>
        <source>--level is AA or AAA, not &quot;%1&quot;</source>
        <translation>--level é AA ou AAA, não “%1”</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--vision is protanopia, deuteranopia, tritanopia, achromatopsia or normal, not &quot;%1&quot;</source>
        <translation>--vision é protanopia, deuteranopia, tritanopia, achromatopsia ou normal, não “%1”</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--format is text or json, not &quot;%1&quot;</source>
        <translation>--format é text ou json, não “%1”</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--check needs at least one file</source>
        <translation>--check precisa de pelo menos um arquivo</translation>
    </message>
    <message numerus="yes">
        <location line="+128"/>
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n arquivo</numerusform>
            <numerusform>%n arquivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n fail(s)</source>
        <translation>
            <numerusform>%n não atende</numerusform>
            <numerusform>%n não atendem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n could not be checked</source>
        <translation>
            <numerusform>%n não pôde ser verificado</numerusform>
            <numerusform>%n não puderam ser verificados</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cannot write the results: %1</source>
        <translation>não é possível gravar os resultados: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cannot write the results</source>
        <translation>não é possível gravar os resultados</translation>
    </message>
    <message>
        <location filename="../core/page_check_report.h" line="+29"/>
        <source>%1 %2 on %3 %4: %5, passes %6 (needs %7)</source>
        <translation>%1 %2 sobre %3 %4: %5, atende %6 (precisa de %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 on %3 %4: %5, fails %6 (needs %7)</source>
        <translation>%1 %2 sobre %3 %4: %5, não atende %6 (precisa de %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 against %3 %4: %5, passes (needs %7)</source>
        <translation>%1 %2 em relação a %3 %4: %5, atende (precisa de %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 against %3 %4: %5, fails (needs %7)</source>
        <translation>%1 %2 em relação a %3 %4: %5, não atende (precisa de %7)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2 on %3 %4, seen with %8 as %9 on %10: %5, passes %6 (needs %7)</source>
        <translation>%1 %2 sobre %3 %4, visto com %8 como %9 sobre %10: %5, atende %6 (precisa de %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 on %3 %4, seen with %8 as %9 on %10: %5, fails %6 (needs %7)</source>
        <translation>%1 %2 sobre %3 %4, visto com %8 como %9 sobre %10: %5, não atende %6 (precisa de %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 against %3 %4, seen with %8 as %9 against %10: %5, passes (needs %7)</source>
        <translation>%1 %2 em relação a %3 %4, visto com %8 como %9 em relação a %10: %5, atende (precisa de %7)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 against %3 %4, seen with %8 as %9 against %10: %5, fails (needs %7)</source>
        <translation>%1 %2 em relação a %3 %4, visto com %8 como %9 em relação a %10: %5, não atende (precisa de %7)</translation>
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
        <translation>%1 (padrão do navegador)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 from %3:%4 (%5)</source>
        <translation>%1 %2 de %3:%4 (%5)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2 from %3:%4 (%5), not computed here</source>
        <translation>%1 %2 de %3:%4 (%5), não calculado aqui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sets no colours</source>
        <translation>não define nenhuma cor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the sheet %1 is not read: it is not a local file</source>
        <translation>a folha de estilo %1 não é lida: não é um arquivo local</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the sheet %1 is not read: no such file</source>
        <translation>a folha de estilo %1 não é lida: arquivo inexistente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sheet %1 cannot be read</source>
        <translation>a folha de estilo %1 não pode ser lida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>@import %1 is ignored: it comes after other rules</source>
        <translation>@import %1 é ignorado: vem depois de outras regras</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>@import %1 is ignored: the sheet imports itself</source>
        <translation>@import %1 é ignorado: a folha importa a si mesma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the nested rule %1 is not read: nested rules are not supported</source>
        <translation>a regra aninhada %1 não é lida: regras aninhadas não são suportadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the background of %1 has an image: only its colour is checked</source>
        <translation>o fundo de %1 tem uma imagem: só a cor é verificada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the rest of this sheet is not read: its blocks nest too deeply</source>
        <translation>o resto desta folha não é lido: seus blocos estão aninhados fundo demais</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the sheets set too many properties: the rest are not read</source>
        <translation>as folhas definem propriedades demais: o resto não é lido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is %2, which is not computed here (%3): its checks are left out</source>
        <translation>%1 é %2, que não é calculado aqui (%3): suas verificações ficam de fora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is %2, which is translucent: it is checked as laid over the colour behind it</source>
        <translation>%1 é %2, que é translúcido: é verificado sobreposto à cor que está atrás</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a colour space other than sRGB</source>
        <translation>um espaço de cor diferente de sRGB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a mix of colours</source>
        <translation>uma mistura de cores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a colour made from another</source>
        <translation>uma cor derivada de outra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it depends on the colour scheme</source>
        <translation>depende do esquema de cores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a system colour, which the browser and the desktop decide</source>
        <translation>uma cor do sistema, decidida pelo navegador e pelo ambiente de trabalho</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no such file</source>
        <translation>arquivo inexistente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is a directory</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot be opened: %1</source>
        <translation>não pode ser aberto: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot be read: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>holds neither a &lt;BODY&gt; tag nor a style sheet</source>
        <translation>não contém nem uma tag &lt;BODY&gt; nem uma folha de estilo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its &lt;BODY&gt; tag is not closed</source>
        <translation>a tag &lt;BODY&gt; não está fechada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its &lt;BODY&gt; tag is not closed within 1 MiB</source>
        <translation>a tag &lt;BODY&gt; não é fechada dentro de 1 MiB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its &lt;BODY&gt; tag has no colour attribute that can be read</source>
        <translation>a tag &lt;BODY&gt; não tem nenhum atributo de cor legível</translation>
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
        <translation>Não foi possível ler a página %1:
%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+45"/>
        <source>Error writing colours</source>
        <translation>Erro ao gravar as cores</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Nothing changes: the page shows these colours already.</source>
        <translation>Nada muda: a página já mostra essas cores.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The colours could not be written into %1:
%2</source>
        <translation>Não foi possível gravar as cores em %1:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Written before the error:
%1</source>
        <translation>Gravado antes do erro:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The colours were written into:
%1</source>
        <translation>As cores foram gravadas em:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colours written</source>
        <translation>Cores gravadas</translation>
    </message>
</context>
<context>
    <name>PageFileWriter</name>
    <message>
        <location filename="../services/page_file_writer.cpp" line="+889"/>
        <source>A copy of the earlier page was left at:
%1</source>
        <translation>Uma cópia da página anterior foi deixada em:
%1</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>There are also %n other copies of earlier pages of this file.</source>
        <translation>
            <numerusform>Há também %n outra cópia de uma versão anterior deste arquivo.</numerusform>
            <numerusform>Há também %n outras cópias de versões anteriores deste arquivo.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Another program replaced or changed the file meanwhile; nothing was written.</source>
        <translation>Outro programa substituiu ou alterou o arquivo nesse meio-tempo; nada foi gravado.</translation>
    </message>
</context>
<context>
    <name>PageFix</name>
    <message>
        <location filename="../app/page_fix_command.cpp" line="+9"/>
        <source>--fix needs at least one file</source>
        <translation>--fix precisa de pelo menos um arquivo</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>%1: changed while it was read; not written</source>
        <translation>%1: mudou durante a leitura; não gravado</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1: %2 cannot be mended: no colour passes its checks</source>
        <translation>%1: %2 não pode ser corrigido: nenhuma cor atende às suas verificações</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+28"/>
        <source>%1: changed on disk since it was read; not written</source>
        <translation>%1: mudou no disco depois da leitura; não gravado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: cannot write: %2</source>
        <translation>%1: não é possível gravar: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no place for a page</source>
        <translation>não é um lugar para uma página</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>wrote %1</source>
        <translation>gravado: %1</translation>
    </message>
    <message>
        <location filename="../services/page_colour_writer.cpp" line="+79"/>
        <source>it changed while it was read</source>
        <translation>mudou durante a leitura</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it was changed on disk since it was read</source>
        <translation>foi alterado no disco depois da leitura</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 was changed on disk since it was read</source>
        <translation>%1 foi alterado no disco depois da leitura</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is no place for a page</source>
        <translation>%1 não é um lugar para uma página</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1: %2 left alone in that sheet; a rule in the page overrides it</source>
        <translation>%1: %2 deixado como está naquela folha; uma regra na página o substitui</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 left alone there (%3 styles more than this colour); a rule of its own overrides it</source>
        <translation>%1: %2 deixado como está (%3 estiliza mais do que esta cor); uma regra própria o substitui</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 left alone there (%3 styles more than this colour); a rule at the sheet&apos;s end overrides it</source>
        <translation>%1: %2 deixado como está (%3 estiliza mais do que esta cor); uma regra no fim da folha o substitui</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 not changed: %3 decides it !important in another file</source>
        <translation>%1: %2 não alterado: %3 o decide com !important em outro arquivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2 not changed: %3 is not computed here</source>
        <translation>%1: %2 não alterado: %3 não é calculado aqui</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 could not be written into the page</source>
        <translation>%1: %2 não pôde ser gravado na página</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: its &lt;BODY&gt; tag is not closed or too long; nothing is written</source>
        <translation>%1: sua tag &lt;BODY&gt; não está fechada ou é longa demais; nada é gravado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: the remote sheet %2 is not read; it may change the colours</source>
        <translation>%1: a folha remota %2 não é lida; ela pode mudar as cores</translation>
    </message>
    <message numerus="yes">
        <location line="+43"/>
        <source>%1 is linked by %n other page(s)</source>
        <translation>
            <numerusform>%1 é vinculada por %n outra página</numerusform>
            <numerusform>%1 é vinculada por %n outras páginas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageWriteDlg</name>
    <message>
        <location filename="../ui/main/page_write_dlg.cpp" line="+19"/>
        <source>Change the colours in the local style sheets that decide them</source>
        <translation>Alterar as cores nas folhas de estilo locais que as decidem</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Write Colours into a Page</source>
        <translation>Gravar as cores em uma página</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These changes will be written into %1:</source>
        <translation>Estas alterações serão gravadas em %1:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Write</source>
        <translation>Gravar</translation>
    </message>
</context>
<context>
    <name>PreviewPanel</name>
    <message>
        <location filename="../ui/main/preview_panel.cpp" line="+120"/>
        <source>Preview lines</source>
        <translation>Linhas da prévia</translation>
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
        <translation>%1 não atende</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>As seen with %1</source>
        <extracomment>The first line of a preview line&apos;s tooltip: &quot;As seen with protanopia&quot;</extracomment>
        <translation>Como se vê com %1</translation>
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
        <translation>%1, como se vê com %2: %3</translation>
    </message>
    <message>
        <location filename="../ui/main/preview_panel.h" line="+41"/>
        <source>This is some plain text</source>
        <translation>Isto é texto normal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is an unvisited link</source>
        <translation>Isto é um link não visitado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is a visited link</source>
        <translation>Isto é um link visitado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is an active link</source>
        <translation>Isto é um link ativo</translation>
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
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>RefusedPaste</name>
    <message>
        <location filename="../ui/main/refused_paste.cpp" line="+22"/>
        <source>Colours with transparency cannot be used in a page</source>
        <translation>Cores com transparência não podem ser usadas em uma página</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Not a colour: %1</source>
        <translation>Não é uma cor: %1</translation>
    </message>
</context>
<context>
    <name>ScreenPick</name>
    <message>
        <location filename="../ui/main/screen_pick.cpp" line="+20"/>
        <source>Pick from the screen</source>
        <translation>Selecionar na tela</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>This desktop offers no way to pick colours from the screen.</source>
        <translation>Este ambiente de trabalho não oferece nenhuma forma de selecionar cores na tela.</translation>
    </message>
</context>
<context>
    <name>ScreenPicker</name>
    <message>
        <location filename="../ui/main/screen_picker/pick_backend.h" line="+30"/>
        <source>The colour could not be picked from the screen.</source>
        <translation>Não foi possível selecionar a cor na tela.</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <location filename="../res/string_table.cpp" line="+16"/>
        <source>The &lt;BODY&gt; tag BGCOLOR attribute</source>
        <translation>O atributo BGCOLOR da tag &lt;BODY&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;BODY&gt; tag TEXT attribute</source>
        <translation>O atributo TEXT da tag &lt;BODY&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;BODY&gt; tag LINK attribute</source>
        <translation>O atributo LINK da tag &lt;BODY&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;BODY&gt; tag VLINK attribute</source>
        <translation>O atributo VLINK da tag &lt;BODY&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;BODY&gt; tag ALINK attribute</source>
        <translation>O atributo ALINK da tag &lt;BODY&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy this single colour value to the clipboard</source>
        <translation>Copiar só este valor de cor para a área de transferência</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy the entire &lt;BODY&gt; tag to the clipboard</source>
        <translation>Copiar a tag &lt;BODY&gt; inteira para a área de transferência</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Create a blank HTML document containing this &lt;BODY&gt; tag</source>
        <translation>Criar um documento HTML em branco com esta tag &lt;BODY&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keep your colour values between sessions</source>
        <translation>Manter os valores de cor entre as sessões</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a colour from a palette</source>
        <translation>Escolher uma cor de uma paleta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a font for use in the preview panel</source>
        <translation>Escolher a fonte da prévia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose the font style used for previewing links</source>
        <translation>Escolher o estilo dos links na prévia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import a &lt;BODY&gt; tag from the clipboard or an HTML file</source>
        <translation>Importar uma tag &lt;BODY&gt; da área de transferência ou de um arquivo HTML</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only use colours guaranteed to work with 256-colour displays</source>
        <translation>Usar só cores garantidas em telas de 256 cores</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speaks for itself, this one. :¬)</source>
        <translation>Dispensa explicações. :¬)</translation>
    </message>
</context>
<context>
    <name>TagBoxMenu</name>
    <message>
        <location filename="../ui/main/tag_box_menu.cpp" line="+30"/>
        <source>Write colours into a page...</source>
        <translation>Gravar as cores em uma página…</translation>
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
            <numerusform>Não colado: o texto tem %Ln caractere, e uma tag pode ter no máximo %1.</numerusform>
            <numerusform>Não colado: o texto tem %Ln caracteres, e uma tag pode ter no máximo %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagImport</name>
    <message>
        <location filename="../ui/main/tag_import.cpp" line="+60"/>
        <source>The file %1
could not be opened or does not contain a valid &lt;BODY&gt; tag.</source>
        <translation>O arquivo %1
não pôde ser aberto ou não contém uma tag &lt;BODY&gt; válida.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>Error importing tag</source>
        <translation>Erro ao importar</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The &lt;BODY&gt; tag you supplied was not valid
or did not contain any colour attributes.
No values have been imported.</source>
        <translation>A tag &lt;BODY&gt; fornecida não era válida
ou não continha atributos de cor.
Nenhum valor foi importado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The &lt;BODY&gt; tag in the file you specified was not valid
or did not contain any colour attributes.
No values have been imported.</source>
        <translation>A tag &lt;BODY&gt; do arquivo especificado não era válida
ou não continha atributos de cor.
Nenhum valor foi importado.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+22"/>
        <location line="+6"/>
        <source>The &lt;BODY&gt; tag has been successfully imported.
Any missing attributes have been set to default values.</source>
        <translation>A tag &lt;BODY&gt; foi importada com sucesso.
Os atributos ausentes receberam os valores padrão.</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+22"/>
        <source>Tag imported</source>
        <translation>Tag importada</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The page&apos;s colours have been imported.
Any colour the page does not set is the browser&apos;s default.</source>
        <translation>As cores da página foram importadas.
Toda cor que a página não define é o padrão do navegador.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 could not be worked out here and kept the default.</source>
        <extracomment>%1 lists colour names such as &quot;TEXT, LINK&quot;.</extracomment>
        <translation>Não foi possível calcular aqui; ficou o valor padrão: %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The page has colours of its own for a dark scheme as well;
those of the light scheme have been imported.</source>
        <translation>A página também tem cores próprias para um esquema escuro;
foram importadas as do esquema claro.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Colours imported</source>
        <translation>Cores importadas</translation>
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
        <translation>Selecionar na tela</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Keyboard busy · Click to pick · Right-click to cancel</source>
        <extracomment>Another program holds the keyboard, so the keys do not reach the picker.</extracomment>
        <translation>Teclado ocupado · Clique para selecionar · Clique direito para cancelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click or press Enter to pick · Esc to cancel</source>
        <translation>Clique ou pressione Enter para selecionar · Esc para cancelar</translation>
    </message>
    <message>
        <location line="+189"/>
        <source>Colour under the pointer: %1</source>
        <translation>Cor sob o ponteiro: %1</translation>
    </message>
</context>
</TS>
