<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="bg_BG">
<context>
    <name>penmark::app</name>
    <message>
        <source>Показва тази помощ.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Показва версията.</source>
        <translation>Shows the version.</translation>
    </message>
    <message>
        <source>Penmark: текстообработка за документи в RTF и обикновен текст.</source>
        <translation>Penmark: a word processor for RTF and plain text documents.</translation>
    </message>
    <message>
        <source>Преобразува файловете без прозорец във ФОРМАТ: txt, rtf, odt, html или pdf.</source>
        <translation>Converts the files to FORMAT without a window: txt, rtf, odt, html or pdf.</translation>
    </message>
    <message>
        <source>ФОРМАТ</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>Записва преобразуваните файлове в ПАПКА (подразбира се текущата).</source>
        <translation>Writes the converted files to FOLDER (the current folder by default).</translation>
    </message>
    <message>
        <source>ПАПКА</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>ФАЙЛ</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Документ за отваряне или преобразуване.</source>
        <translation>A document to open or convert.</translation>
    </message>
    <message>
        <source>[ФАЙЛ…]</source>
        <translation>[FILE…]</translation>
    </message>
    <message>
        <source>Непознат параметър „%1%2“; вижте penmark --help.</source>
        <translation>Unknown option “%1%2”; see penmark --help.</translation>
    </message>
    <message>
        <source>Липсва стойност след %1.</source>
        <translation>A value is missing after %1.</translation>
    </message>
    <message>
        <source>Документът не може да бъде преобразуван в ODT.</source>
        <translation>The document cannot be converted to ODT.</translation>
    </message>
    <message>
        <source>%1: файлът не може да бъде записан върху себе си.</source>
        <translation>%1: a file cannot be written over itself.</translation>
    </message>
    <message>
        <source>Непознат формат „%1“; възможни са txt, rtf, odt, html и pdf.</source>
        <translation>Unknown format “%1”; the formats are txt, rtf, odt, html and pdf.</translation>
    </message>
    <message>
        <source>Не са дадени файлове за преобразуване.</source>
        <translation>No files to convert were given.</translation>
    </message>
    <message>
        <source>Папката „%1“ не може да бъде създадена.</source>
        <translation>The folder “%1” cannot be created.</translation>
    </message>
    <message>
        <source>Няма екран за прозореца: нито DISPLAY, нито WAYLAND_DISPLAY е зададена.</source>
        <translation>There is no display for the window: neither DISPLAY nor WAYLAND_DISPLAY is set.</translation>
    </message>
    <message>
        <source>&amp;DOS --&gt; WIN</source>
        <translation>&amp;DOS --&gt; WIN</translation>
    </message>
    <message>
        <source>&amp;WIN --&gt; DOS</source>
        <translation>&amp;WIN --&gt; DOS</translation>
    </message>
    <message>
        <source>&amp;Бордер</source>
        <translation>&amp;Border</translation>
    </message>
    <message>
        <source>&amp;Вмъква</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>&amp;Възстановява</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Главни букви</source>
        <translation>Change &amp;Case…</translation>
    </message>
    <message>
        <source>&amp;Дата и час</source>
        <translation>&amp;Date and Time…</translation>
    </message>
    <message>
        <source>&amp;Документ</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Дясно</source>
        <translation>&amp;Right</translation>
    </message>
    <message>
        <source>&amp;Експорт в PDF…</source>
        <translation>&amp;Export as PDF…</translation>
    </message>
    <message>
        <source>&amp;Заменя</source>
        <translation>&amp;Replace…</translation>
    </message>
    <message>
        <source>&amp;Запис</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Изтрива</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Изход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Картина</source>
        <translation>&amp;Picture…</translation>
    </message>
    <message>
        <source>&amp;Колонтитули…</source>
        <translation>&amp;Headers and Footers…</translation>
    </message>
    <message>
        <source>&amp;Копира</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Ляво</source>
        <translation>&amp;Left</translation>
    </message>
    <message>
        <source>&amp;Нов</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Параграф</source>
        <translation>&amp;Paragraph…</translation>
    </message>
    <message>
        <source>&amp;Параметри на страница</source>
        <translation>Page Set&amp;up…</translation>
    </message>
    <message>
        <source>&amp;Правопис</source>
        <translation>&amp;Spelling</translation>
    </message>
    <message>
        <source>&amp;Редактор</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Символи</source>
        <translation>&amp;Symbol…</translation>
    </message>
    <message>
        <source>&amp;Стартира изчисленията</source>
        <translation>&amp;Start Calculation</translation>
    </message>
    <message>
        <source>&amp;Търси</source>
        <translation>&amp;Find…</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File…</translation>
    </message>
    <message>
        <source>&amp;Формат</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>&amp;Формули</source>
        <translation>&amp;Formulas</translation>
    </message>
    <message>
        <source>&amp;Център</source>
        <translation>&amp;Center</translation>
    </message>
    <message>
        <source>&amp;Чете</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>&amp;Шрифтове</source>
        <translation>&amp;Font…</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Bullets and &amp;Numbering</source>
        <translation>Bullets and &amp;Numbering…</translation>
    </message>
    <message>
        <source>Center Align</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Left Align</source>
        <translation>Align Left</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Right Align</source>
        <translation>Align Right</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>В&amp;мъква</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Запис &amp;като</source>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>Записва документ</source>
        <translation>Save document</translation>
    </message>
    <message>
        <source>Из&amp;глед за печат</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>Из&amp;чиства</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>Маркира в&amp;сичко</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>Нов документ</source>
        <translation>New document</translation>
    </message>
    <message>
        <source>Параметри на страницата</source>
        <translation>Page setup</translation>
    </message>
    <message>
        <source>Печата &amp;документ</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Печата документ</source>
        <translation>Print document</translation>
    </message>
    <message>
        <source>По&amp;дреждане</source>
        <translation>&amp;Alignment</translation>
    </message>
    <message>
        <source>Предпечатен изглед</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Пример</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>Фор&amp;мули</source>
        <translation>Fo&amp;rmulas</translation>
    </message>
    <message>
        <source>Цвят на буквите</source>
        <translation>Font color</translation>
    </message>
    <message>
        <source>Чете документ</source>
        <translation>Open document</translation>
    </message>
</context>
<context>
    <name>penmark::document</name>
    <message>
        <source>Копието за възстановяване след срив не може да бъде записано в %1.
%2

Документът остава отворен с промените си; запишете го, за да не се загубят.</source>
        <translation>The recovery copy cannot be written to %1.
%2

The document stays open with its changes; save it so that they are not lost.</translation>
    </message>
    <message>
        <source>Файл %1 съществува.
Презапис ?</source>
        <translation>The file %1 already exists.
Replace it?</translation>
    </message>
    <message>
        <source>Папката на файла %1 е само за четене и новото съдържание не може да бъде записано до него. Самият файл може да бъде променян.
Да бъде ли записан на мястото на стария? Старото съдържание се пази в паметта, докато записът завърши.</source>
        <translation>The folder of the file %1 is read-only, so the new content cannot be written beside it. The file itself can be changed.
Write over the old content in place? The old content is kept in memory until the save is complete.</translation>
    </message>
    <message>
        <source>Файлът %1 съдържа неща, които Penmark не може да запише: %2.
Ако запишете документа в същия файл, те ще бъдат загубени.

Да запиша ли документа под друго име?</source>
        <translation>The file %1 holds things that Penmark cannot write: %2.
If you save the document to the same file, they will be lost.

Save the document under another name?</translation>
    </message>
    <message>
        <source>Файлът %1 не може да бъде прочетен.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
    <message>
        <source>Файлът %1 не може да бъде записан.</source>
        <translation>The file %1 cannot be written.</translation>
    </message>
    <message>
        <source>Файлът %1 е прочетен само отчасти.</source>
        <translation>The file %1 was read only in part.</translation>
    </message>
    <message>
        <source>Файлът %1 вече не съществува.</source>
        <translation>The file %1 no longer exists.</translation>
    </message>
    <message>
        <source>Нов документ?</source>
        <translation>Start a new document?</translation>
    </message>
    <message>
        <source>Ще запишете ли промените?</source>
        <translation>Do you want to save your changes?</translation>
    </message>
    <message>
        <source>Всички файлове (*.*)|*.*|RichText файлове (*.rtf)|*.rtf|Text файлове (*.txt)|*.txt</source>
        <translation>All files (*.*)|*.*|Rich Text files (*.rtf)|*.rtf|Text files (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Редактор</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Файлове %1.%2 Чете файлове </source>
        <translation>Insert File (Penmark %1.%2)</translation>
    </message>
    <message>
        <source>Тип файлове (*.rtf)|*.rtf|Текст файлове(*.txt)|*.txt</source>
        <translation>RTF files (*.rtf)|*.rtf|Text files (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Всички файлове (*.*)|*.*|Файлове Gif (*.gif)|*.gif|Файлове Bmp (*.bmp)|*.bmp|Файлове Jpg (*.jpg)|*.jpg|Файлове Jpeg (*.jpeg)|*.jpeg|</source>
        <translation>All files (*.*)|*.*|GIF files (*.gif)|*.gif|BMP files (*.bmp)|*.bmp|JPG files (*.jpg)|*.jpg|JPEG files (*.jpeg)|*.jpeg|</translation>
    </message>
    <message>
        <source>документ без име.</source>
        <translation>an untitled document.</translation>
    </message>
    <message>
        <source>Penmark е спрял, без да бъде записана работата по %1
Копието ѝ е от %2.

Възстанови — отваря работата като незаписан документ.
Откажи — изтрива копието.
По-късно — пита отново при следващото пускане.</source>
        <translation>Penmark stopped without saving your work on %1
The recovery copy is from %2.

Recover opens the work as an unsaved document.
Discard deletes the copy.
Later asks again the next time Penmark starts.</translation>
    </message>
    <message>
        <source>Папката %1 не може да бъде създадена.</source>
        <translation>The folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>В папката %1 няма свободно име за копието.</source>
        <translation>The folder %1 has no free name left for the copy.</translation>
    </message>
    <message>
        <source> и още %1</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>Кодировката %1 няма тези знаци от текста: %2.
Да запиша ли файла в UTF-8, който ги има всички? С „Отказ“ се връщате към документа, без да е записано нищо.</source>
        <translation>The encoding %1 lacks these characters of the text: %2.
Save the file in UTF-8, which has them all? “Cancel” takes you back to the document with nothing saved.</translation>
    </message>
    <message>
        <source>„%1“:
%2</source>
        <translation>“%1”:
%2</translation>
    </message>
    <message>
        <source>%1 абзаца бяха по-дълги от %2 знака и са разделени на части между думите, за да може текстът да се редактира. Не е изгубен нито един знак.</source>
        <translation>%1 paragraphs were longer than %2 characters and have been split between words so that the text can be edited. No character has been lost.</translation>
    </message>
    <message>
        <source>%1 не е обикновен файл и не може да бъде презаписан.</source>
        <translation>%1 is not a regular file and cannot be overwritten.</translation>
    </message>
    <message>
        <source>%1 не е файл.</source>
        <translation>%1 is not a file.</translation>
    </message>
    <message>
        <source>Документът има абзац от %1 знака, а на страница може да бъде подреден абзац от най-много %2 знака. Документът не може да бъде показан, отпечатан или записан като PDF; може да бъде преобразуван в текст.</source>
        <translation>The document has a paragraph of %1 characters, and a page can lay out a paragraph of at most %2 characters. The document cannot be previewed, printed or saved as PDF; it can be converted to text.</translation>
    </message>
    <message>
        <source>Един абзац беше по-дълъг от %1 знака и е разделен на части между думите, за да може текстът да се редактира. Не е изгубен нито един знак.</source>
        <translation>One paragraph was longer than %1 characters and has been split between words so that the text can be edited. No character has been lost.</translation>
    </message>
    <message>
        <source>Името на файла %1 съдържа байтове, които не са UTF-8, и файлът не може да бъде намерен по него. Преименувайте файла.</source>
        <translation>The name of the file %1 holds bytes that are not UTF-8, and the file cannot be found by it. Rename the file.</translation>
    </message>
    <message>
        <source>Картината е повредена или твърде голяма и не може да бъде прочетена.</source>
        <translation>The picture is damaged or too large and cannot be read.</translation>
    </message>
    <message>
        <source>Картините в документа заемат повече от %1 MB памет; някои са показани като заместители и се запазват непроменени при запис.</source>
        <translation>The document&apos;s pictures take more than %1 MB of memory; some are shown as placeholders and are saved unchanged.</translation>
    </message>
    <message>
        <source>Старото му съдържание е върнато.</source>
        <translation>Its old content has been put back.</translation>
    </message>
    <message>
        <source>Старото му съдържание не можа да бъде върнато; документът е още отворен — запишете го другаде.</source>
        <translation>Its old content could not be put back; the document is still open, so save it elsewhere.</translation>
    </message>
    <message>
        <source>Текстът е твърде голям за редактиране: над %1 MB.</source>
        <translation>The text is too large to edit: over %1 MB.</translation>
    </message>
    <message>
        <source>Файлът %1 е твърде голям (над %2 MB).</source>
        <translation>The file %1 is too large (over %2 MB).</translation>
    </message>
    <message>
        <source>Файлът %1 не може да бъде записан: %2</source>
        <translation>The file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>Файлът %1 не може да бъде записан: %2 %3</source>
        <translation>The file %1 cannot be written: %2 %3</translation>
    </message>
    <message>
        <source>Файлът %1 не може да бъде отворен.</source>
        <translation>The file %1 cannot be opened.</translation>
    </message>
    <message>
        <source>Файлът %1 не може да бъде прочетен: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Файлът %1 не съществува.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message>
        <source>Файлът е в UTF-8, но %1 байта в него не са правилни; заменени са със знака „�“.</source>
        <translation>The file is in UTF-8, but %1 of its bytes are not valid; they have been replaced with the character “�”.</translation>
    </message>
    <message>
        <source>Файлът е повреден (%1). Заредено е това, което можа да бъде прочетено.</source>
        <translation>The file is damaged (%1). What could be read has been loaded.</translation>
    </message>
    <message>
        <source>Файлът не е изцяло в %1; байтовете, които не са, са заменени със знака „�“.</source>
        <translation>The file is not entirely in %1; the bytes that are not have been replaced with the character “�”.</translation>
    </message>
    <message>
        <source>Файлът „%1“ не може да бъде записан.</source>
        <translation>The file “%1” cannot be written.</translation>
    </message>
    <message>
        <source>Форматът на картината не се поддържа.</source>
        <translation>The picture&apos;s format is not supported.</translation>
    </message>
    <message>
        <source>бележки в колонтитулите и в бележките</source>
        <translation>notes inside headers, footers and notes</translation>
    </message>
    <message>
        <source>бележките след 20 000-ната</source>
        <translation>the notes after the 20,000th</translation>
    </message>
    <message>
        <source>вградени обекти</source>
        <translation>embedded objects</translation>
    </message>
    <message>
        <source>групите са вложени твърде дълбоко</source>
        <translation>the groups are nested too deeply</translation>
    </message>
    <message>
        <source>двоичните данни излизат извън файла</source>
        <translation>binary data runs past the end of the file</translation>
    </message>
    <message>
        <source>дискът е пълен. Старият файл е непроменен; освободете място и запишете отново.</source>
        <translation>the disk is full. The old file is unchanged; free some space and save again.</translation>
    </message>
    <message>
        <source>закладки, коментари и скрит текст</source>
        <translation>bookmarks, comments and hidden text</translation>
    </message>
    <message>
        <source>има неправилни шестнадесетични кодове</source>
        <translation>there are invalid hexadecimal codes</translation>
    </message>
    <message>
        <source>картина не може да бъде прочетена</source>
        <translation>a picture cannot be read</translation>
    </message>
    <message>
        <source>колонтитули в бележки</source>
        <translation>headers and footers inside notes</translation>
    </message>
    <message>
        <source>колонтитулите на разделите след 1000-ния</source>
        <translation>the headers and footers of sections after the 1000th</translation>
    </message>
    <message>
        <source>скобите на групите не са балансирани</source>
        <translation>the group braces are unbalanced</translation>
    </message>
    <message>
        <source>след края на документа има още текст, който не е прочетен</source>
        <translation>there is more text after the end of the document, which was not read</translation>
    </message>
    <message>
        <source>текстови полета и фигури</source>
        <translation>text boxes and shapes</translation>
    </message>
    <message>
        <source>файлът свършва преждевременно</source>
        <translation>the file ends too early</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>penmark::layout::DlgBulletsNumbering</name>
    <message>
        <source>Водещи символи и номериране</source>
        <translation>Bullets and Numbering</translation>
    </message>
    <message>
        <source>&amp;Без списък</source>
        <translation>&amp;No list</translation>
    </message>
    <message>
        <source>&amp;Водещи символи</source>
        <translation>&amp;Bullets</translation>
    </message>
    <message>
        <source>&amp;Номериране</source>
        <translation>&amp;Numbering</translation>
    </message>
    <message>
        <source>Отказ</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>penmark::layout::DlgFont</name>
    <message>
        <source>Шрифтове</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Избор...</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <source>Шрифт:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Размер:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Цвят:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Ефекти</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Получер</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Курсив</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Подчертан</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Зачеркнат</source>
        <translation>Strikeout</translation>
    </message>
    <message>
        <source>Образец</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>АаБбВв AaBbCc</source>
        <translation>AaBbCc XxYyZz</translation>
    </message>
    <message>
        <source>Отказ</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>penmark::layout::DlgHeaderFooter</name>
    <message>
        <source>Колонтитули</source>
        <translation>Headers and Footers</translation>
    </message>
    <message>
        <source>Раздел %1</source>
        <translation>Section %1</translation>
    </message>
    <message>
        <source>&amp;Раздел:</source>
        <translation>&amp;Section:</translation>
    </message>
    <message>
        <source>&amp;Горен колонтитул:</source>
        <translation>&amp;Header:</translation>
    </message>
    <message>
        <source>&amp;Долен колонтитул:</source>
        <translation>&amp;Footer:</translation>
    </message>
    <message>
        <source>Отказ</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>penmark::layout::DlgPageSetup</name>
    <message>
        <source>Горе:</source>
        <translation>Top:</translation>
    </message>
    <message>
        <source>Долу:</source>
        <translation>Bottom:</translation>
    </message>
    <message>
        <source>Ляво:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>Дясно:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>Параметри на странницата</source>
        <translation>Page Setup</translation>
    </message>
    <message>
        <source>Граници [см]</source>
        <translation>Margins [cm]</translation>
    </message>
    <message>
        <source>Ориентация</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Портрет</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Пейзаж</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Принтер</source>
        <translation>Printer...</translation>
    </message>
    <message>
        <source>Отказ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Невалидна мярка.</source>
        <translation>Invalid measurement.</translation>
    </message>
</context>
<context>
    <name>penmark::layout::DlgParagraph</name>
    <message>
        <source>Параграф</source>
        <translation>Paragraph</translation>
    </message>
    <message>
        <source>Подреждане</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Отместване</source>
        <translation>Indentation</translation>
    </message>
    <message>
        <source>Ляво</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Дясно</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Подчинени</source>
        <translation>Hanging</translation>
    </message>
    <message>
        <source>редове</source>
        <translation>lines</translation>
    </message>
    <message>
        <source>Отказ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Център</source>
        <translation>Center</translation>
    </message>
</context>
<context>
    <name>penmark::platform</name>
    <message>
        <source>Запис</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Не записвай</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>Отказ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Запис под друго име</source>
        <translation>Save Under Another Name</translation>
    </message>
    <message>
        <source>Запис както е</source>
        <translation>Save Anyway</translation>
    </message>
    <message>
        <source>Възстанови</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>Откажи</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>По-късно</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Възстановяване на документи</source>
        <translation>Document Recovery</translation>
    </message>
    <message>
        <source>Запис в UTF-8</source>
        <translation>Save in UTF-8</translation>
    </message>
    <message>
        <source>DOS (български)</source>
        <translation>DOS (Bulgarian)</translation>
    </message>
    <message>
        <source>CP866 (DOS, руски)</source>
        <translation>CP866 (DOS, Russian)</translation>
    </message>
</context>
<context>
    <name>penmark::platform::DlgTextEncoding</name>
    <message>
        <source>Кодировка на текста</source>
        <translation>Text Encoding</translation>
    </message>
    <message>
        <source>Файл:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>&amp;Кодировка:</source>
        <translation>&amp;Encoding:</translation>
    </message>
    <message>
        <source>Отказ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Кодировката е разпозната по съдържанието на файла. Ако буквите долу не излизат правилно, изберете друга.</source>
        <translation>The encoding was recognised from the file&apos;s content. If the letters below do not come out right, choose another.</translation>
    </message>
</context>
<context>
    <name>penmark::platform::PrinterSetupDialog</name>
    <message>
        <source>Принтер</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>PDF файл (няма инсталиран принтер)</source>
        <translation>PDF file (no printer installed)</translation>
    </message>
    <message>
        <source>&amp;Принтер:</source>
        <translation>&amp;Printer:</translation>
    </message>
    <message>
        <source>&amp;Хартия:</source>
        <translation>P&amp;aper:</translation>
    </message>
    <message>
        <source>Ориентация</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>П&amp;ортрет</source>
        <translation>P&amp;ortrait</translation>
    </message>
    <message>
        <source>П&amp;ейзаж</source>
        <translation>&amp;Landscape</translation>
    </message>
    <message>
        <source>Отказ</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>penmark::print</name>
    <message>
        <source>Полетата на страницата не оставят място за текст на тази хартия.</source>
        <translation>The page margins leave no room for text on this paper.</translation>
    </message>
    <message>
        <source>Експорт в PDF</source>
        <translation>Export as PDF</translation>
    </message>
    <message>
        <source>PDF файлове (*.pdf)|*.pdf</source>
        <translation>PDF files (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Грешка при установяване на размерите.</source>
        <translation>Error while setting the sizes.</translation>
    </message>
    <message>
        <source>Няма инсталиран принтер – запис в PDF файл</source>
        <translation>No printer installed – save to a PDF file</translation>
    </message>
    <message>
        <source>Печатът не успя.</source>
        <translation>Printing failed.</translation>
    </message>
    <message>
        <source>Страниците не се записаха докрай.</source>
        <translation>The pages were not written completely.</translation>
    </message>
    <message>
        <source>Няма инсталиран принтер. Документът е записан във файла „%1“.</source>
        <translation>No printer is installed. The document has been saved to the file “%1”.</translation>
    </message>
    <message>
        <source>Няма инсталиран принтер.</source>
        <translation>No printer is installed.</translation>
    </message>
    <message>
        <source>Печатът не можа да бъде завършен.</source>
        <translation>Printing could not be finished.</translation>
    </message>
    <message>
        <source>Принтерът „%1“ не може да започне печат.</source>
        <translation>The printer “%1” cannot start printing.</translation>
    </message>
    <message>
        <source>Следващата страница не може да бъде започната.</source>
        <translation>The next page cannot be started.</translation>
    </message>
</context>
<context>
    <name>penmark::print::FrmDocPreview</name>
    <message>
        <source>Изглед за печат</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>Всичко: %1 стр.</source>
        <translation>Total: %1 pages</translation>
    </message>
</context>
<context>
    <name>penmark::print::FrmPrintDoc</name>
    <message>
        <source>Печат на документ</source>
        <translation>Print Document</translation>
    </message>
    <message>
        <source>Печат</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Всичко</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Маркирана област</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Страници</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>от:</source>
        <translation>from:</translation>
    </message>
    <message>
        <source>до:</source>
        <translation>to:</translation>
    </message>
    <message>
        <source>Брой копия</source>
        <translation>Number of copies</translation>
    </message>
    <message>
        <source>Последователни</source>
        <translation>Collated</translation>
    </message>
    <message>
        <source>На пакети</source>
        <translation>Uncollated</translation>
    </message>
    <message>
        <source>Отказ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Не са посочени копия за печат.</source>
        <translation>No copies to print were given.</translation>
    </message>
</context>
<context>
    <name>penmark::search</name>
    <message>
        <source>Няма данни за търсене</source>
        <translation>There is nothing to search for</translation>
    </message>
    <message>
        <source>Няма данни за замяна</source>
        <translation>There is nothing to replace</translation>
    </message>
    <message>
        <source>Търсеният израз не е намерен</source>
        <translation>The search text was not found</translation>
    </message>
</context>
<context>
    <name>penmark::search::FrmFindWord</name>
    <message>
        <source>Търси изрази</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Следващ</source>
        <translation>Find Next</translation>
    </message>
    <message>
        <source>Отказ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Търсен израз</source>
        <translation>Find what</translation>
    </message>
</context>
<context>
    <name>penmark::search::FrmReplace</name>
    <message>
        <source>Заменя изрази</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Следващ</source>
        <translation>Find Next</translation>
    </message>
    <message>
        <source>Заменя</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Заменя Всички</source>
        <translation>Replace All</translation>
    </message>
    <message>
        <source>Отказ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Заменящ израз</source>
        <translation>Replace with</translation>
    </message>
    <message>
        <source>Търсен израз</source>
        <translation>Find what</translation>
    </message>
</context>
<context>
    <name>penmark::spelling</name>
    <message>
        <source>Думата „%1“ не може да бъде добавена в речника %2.
%3</source>
        <translation>The word “%1” cannot be added to the dictionary %2.
%3</translation>
    </message>
    <message>
        <source>български</source>
        <translation>Bulgarian</translation>
    </message>
    <message>
        <source>английски</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Пропусни всички</source>
        <translation>Ignore All</translation>
    </message>
    <message>
        <source>Добави в речника</source>
        <translation>Add to Dictionary</translation>
    </message>
    <message>
        <source>Няма предложения</source>
        <translation>No Suggestions</translation>
    </message>
</context>
<context>
    <name>penmark::spelling::SpellingController</name>
    <message>
        <source>Няма речник за %1 език: правописът на %1 не се проверява.</source>
        <translation>There is no %1 dictionary: %1 spelling is not checked.</translation>
    </message>
</context>
<context>
    <name>penmark::tools</name>
    <message>
        <source>Картината „%1“ не е намерена до програмата, нито в текущата папка.</source>
        <translation>The picture “%1” was found neither beside the program nor in the current folder.</translation>
    </message>
    <message>
        <source>Примерът е създаден без картина. %1</source>
        <translation>The sample was made without its picture. %1</translation>
    </message>
</context>
<context>
    <name>penmark::tools::DlgChangeCase</name>
    <message>
        <source>В началото на изречението.</source>
        <translation>Sentence case.</translation>
    </message>
    <message>
        <source>малки букви.</source>
        <translation>lowercase.</translation>
    </message>
    <message>
        <source>ГЛАВНИ БУКВИ</source>
        <translation>UPPERCASE</translation>
    </message>
    <message>
        <source>В Началото На Думите</source>
        <translation>Capitalize Each Word</translation>
    </message>
    <message>
        <source>сЛЕД пЪРВАТА бУКВА</source>
        <translation>tOGGLE cASE</translation>
    </message>
    <message>
        <source>Главни/малки букви</source>
        <translation>Change Case</translation>
    </message>
    <message>
        <source>Отказ</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>penmark::tools::DlgDateTime</name>
    <message>
        <source>Дата и час</source>
        <translation>Date and Time</translation>
    </message>
    <message>
        <source>Отказ</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>penmark::tools::DlgSymbols</name>
    <message>
        <source>Символи</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Избор на шрифт</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Вмъква</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Отказ</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
