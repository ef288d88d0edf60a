<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AlertDlg</name>
    <message>
        <source>Show in folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Show the tool&apos;s output</source>
        <translation>Показать вывод конвертера</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Ошибка соединения</translation>
    </message>
    <message>
        <source>The connection could not be established.</source>
        <translation>Не удалось установить соединение.</translation>
    </message>
</context>
<context>
    <name>BatchModel</name>
    <message>
        <source>Waiting</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Преобразование</translation>
    </message>
    <message>
        <source>Done · %1</source>
        <translation>Готово · %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message numerus="yes">
        <source>All %n files: %1</source>
        <translation>
            <numerusform>Все %n файл: %1</numerusform>
            <numerusform>Все %n файла: %1</numerusform>
            <numerusform>Все %n файлов: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files: %2</source>
        <translation>
            <numerusform>%1 из %n файла: %2</numerusform>
            <numerusform>%1 из %n файлов: %2</numerusform>
            <numerusform>%1 из %n файлов: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more file loses other streams.</source>
        <translation>Ещё 1 файл теряет другие потоки.</translation>
    </message>
    <message numerus="yes">
        <source>%n more files lose other streams.</source>
        <translation>
            <numerusform>Ещё %n файл теряет другие потоки.</numerusform>
            <numerusform>Ещё %n файла теряют другие потоки.</numerusform>
            <numerusform>Ещё %n файлов теряют другие потоки.</numerusform>
        </translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>A converting row of a paused list, with how far it has come (&quot;Paused · 42 %&quot;).</extracomment>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>Приостановлено · %1</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>A row whose file was made.</extracomment>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>A row whose file could not be made.</extracomment>
        <translation>Ошибка</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <extracomment>The head of a list: how many files, then their length and size (&quot;40 files · 1:02:13 · 1.2 GB&quot;).</extracomment>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файла</numerusform>
            <numerusform>%n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>About %1 in all</source>
        <translation>Около %1 всего</translation>
    </message>
    <message>
        <source>About %1 for %2 of %3 files</source>
        <extracomment>Some files of a list can be sized before converting, others not: &quot;About 120 MB for 12 of 40 files&quot;.</extracomment>
        <translation>Около %1 для %2 из %3 файлов</translation>
    </message>
    <message>
        <source>longest %1</source>
        <extracomment>The length of the longest file of a list.</extracomment>
        <translation>самый длинный %1</translation>
    </message>
</context>
<context>
    <name>BatchStore</name>
    <message>
        <source>The saved list (%1) could not be read: %2. It was left where it is.</source>
        <translation>Не удалось прочитать сохранённый список (%1): %2. Он оставлен на месте.</translation>
    </message>
    <message>
        <source>The saved list could not be read (%1). It was kept as %2.</source>
        <translation>Не удалось прочитать сохранённый список (%1). Он сохранён как %2.</translation>
    </message>
    <message>
        <source>The saved list (%1) could not be opened: %2.</source>
        <translation>Не удалось открыть сохранённый список (%1): %2.</translation>
    </message>
</context>
<context>
    <name>ChoiceCheck</name>
    <message>
        <source>Nothing is encoded: Same as source copies as it is.</source>
        <translation>Ничего не перекодируется: «Как в источнике» копирует всё как есть.</translation>
    </message>
    <message>
        <source>%1 has no quality levels.</source>
        <translation>У %1 нет уровней качества.</translation>
    </message>
    <message>
        <source>No video is written.</source>
        <translation>Видео не записывается.</translation>
    </message>
    <message>
        <source>Same as source copies the picture as it is: its size cannot change.</source>
        <translation>«Как в источнике» копирует изображение как есть: его размер изменить нельзя.</translation>
    </message>
    <message>
        <source>The part starts at %1, the nearest keyframe.</source>
        <translation>Фрагмент начнётся с %1 — ближайшего ключевого кадра.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>Write the size limit in MB, such as 25 or 8.5.</source>
        <translation>Укажите предел размера в МБ, например 25 или 8,5.</translation>
    </message>
    <message>
        <source>%1 cannot be held to a size.</source>
        <translation>%1 нельзя ограничить по размеру.</translation>
    </message>
    <message>
        <source>A size limit needs the video encoded: choose a video codec.</source>
        <translation>Для предела размера видео нужно перекодировать: выберите видеокодек.</translation>
    </message>
    <message>
        <source>The source has no video to hold to a size.</source>
        <translation>В источнике нет видео, которое можно ограничить по размеру.</translation>
    </message>
    <message>
        <source>The source&apos;s length is unknown, so it cannot be held to a size.</source>
        <translation>Длительность источника неизвестна, поэтому его нельзя ограничить по размеру.</translation>
    </message>
    <message>
        <source>The audio&apos;s size is not known before converting: choose an audio codec.</source>
        <translation>Размер звука до преобразования неизвестен: выберите аудиокодек.</translation>
    </message>
    <message>
        <source>Too small for this file: at least %1.</source>
        <translation>Слишком мало для этого файла: не меньше %1.</translation>
    </message>
    <message>
        <source>The copy starts at %1 with damaged pictures. Choose a video codec.</source>
        <translation>В копии с %1 первые кадры будут повреждены. Выберите видеокодек.</translation>
    </message>
</context>
<context>
    <name>ChoicesPanel</name>
    <message>
        <source>Container:</source>
        <translation>Контейнер:</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Контейнер</translation>
    </message>
    <message>
        <source>Video codec:</source>
        <translation>Видеокодек:</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Видеокодек</translation>
    </message>
    <message>
        <source>Audio codec:</source>
        <translation>Аудиокодек:</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Аудиокодек</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Picture size:</source>
        <translation>Размер кадра:</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Размер изображения</translation>
    </message>
    <message>
        <source>Part:</source>
        <translation>Фрагмент:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
</context>
<context>
    <name>CodecList</name>
    <message>
        <source>Same as source</source>
        <translation>Как в источнике</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>CodecNote</name>
    <message>
        <source>Cannot go into %1</source>
        <translation>Не поддерживается в %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The file to convert.</source>
        <translation>Файл для преобразования.</translation>
    </message>
</context>
<context>
    <name>ConversionController</name>
    <message>
        <source>Conversion failed</source>
        <translation>Ошибка преобразования</translation>
    </message>
    <message>
        <source>The destination is the same file as the source. Choose another destination.</source>
        <translation>Файл назначения совпадает с исходным. Выберите другой файл назначения.</translation>
    </message>
    <message>
        <source>Conversion done</source>
        <translation>Преобразование завершено</translation>
    </message>
    <message>
        <source>The conversion completed successfully.</source>
        <translation>Преобразование успешно завершено.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>Файл %1 готов.</translation>
    </message>
    <message>
        <source>Quillrun ended before the conversion was complete.</source>
        <translation>Quillrun завершился до окончания преобразования.</translation>
    </message>
    <message>
        <source>Quillrun not found.</source>
        <translation>Quillrun не найден.</translation>
    </message>
    <message>
        <source>The size limit is too small for this file.</source>
        <translation>Предел размера слишком мал для этого файла.</translation>
    </message>
</context>
<context>
    <name>DesktopSession</name>
    <message>
        <source>Converting a file</source>
        <translation>Преобразование файла</translation>
    </message>
    <message>
        <source>Show Ostrevan</source>
        <translation>Показать Ostrevan</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Show output</source>
        <translation>Показать вывод</translation>
    </message>
</context>
<context>
    <name>FailureExplanation</name>
    <message>
        <source>The source file %1 was not found. It may have been moved or deleted; choose it again.</source>
        <translation>Исходный файл %1 не найден. Возможно, он был перемещён или удалён; выберите его снова.</translation>
    </message>
    <message>
        <source>You may not read the source file %1. Choose a file you may read, or change its permissions.</source>
        <translation>У вас нет прав на чтение исходного файла %1. Выберите доступный для чтения файл или измените права доступа.</translation>
    </message>
    <message>
        <source>%1 is not a video or sound file that can be converted, or it is damaged. Choose another source.</source>
        <translation>%1 не является видео- или аудиофайлом, который можно преобразовать, или он повреждён. Выберите другой источник.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose another folder for the converted file.</source>
        <translation>Папка %1 не существует. Выберите другую папку для преобразованного файла.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1. Choose another folder for the converted file.</source>
        <translation>У вас нет прав на запись в папку %1. Выберите другую папку для преобразованного файла.</translation>
    </message>
    <message>
        <source>The folder %1 is on a read-only disk. Choose another folder for the converted file.</source>
        <translation>Папка %1 находится на диске, доступном только для чтения. Выберите другую папку для преобразованного файла.</translation>
    </message>
    <message>
        <source>The disk is full: %1 could not be written. Free some space, or choose a folder on another disk.</source>
        <translation>Диск заполнен: не удалось записать %1. Освободите место или выберите папку на другом диске.</translation>
    </message>
    <message>
        <source>The destination %1 has no extension to tell its format. Choose a container from the list, such as .mkv.</source>
        <translation>У файла назначения %1 нет расширения, по которому можно определить формат. Выберите контейнер из списка, например .mkv.</translation>
    </message>
    <message>
        <source>The converter does not know the %1 format. Choose a container from the list, such as .mkv.</source>
        <translation>Конвертеру неизвестен формат %1. Выберите контейнер из списка, например .mkv.</translation>
    </message>
    <message>
        <source>The converter, Quillrun, could not be started. Reinstall Ostrevan to put it back.</source>
        <translation>Не удалось запустить конвертер Quillrun. Переустановите Ostrevan, чтобы восстановить его.</translation>
    </message>
    <message>
        <source>The converter, Quillrun, crashed again and again while converting %1. Try once more; if it keeps crashing, the source may be damaged.</source>
        <translation>Конвертер Quillrun несколько раз аварийно завершился при преобразовании %1. Попробуйте ещё раз; если сбои повторятся, возможно, источник повреждён.</translation>
    </message>
    <message>
        <source>The converter stopped with an error while converting %1. Its output may say why.</source>
        <translation>Конвертер остановился с ошибкой при преобразовании %1. Причина может быть указана в его выводе.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold the source&apos;s video as it is. Choose a video codec, or the %2 container.</source>
        <translation>Формат %1 не может содержать видео источника без изменений. Выберите видеокодек или контейнер %2.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold the source&apos;s audio as it is. Choose an audio codec, or the %2 container.</source>
        <translation>Формат %1 не может содержать звук источника без изменений. Выберите аудиокодек или контейнер %2.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold the source&apos;s streams as they are. Choose other codecs, or the %2 container.</source>
        <translation>Формат %1 не может содержать потоки источника без изменений. Выберите другие кодеки или контейнер %2.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold %2 video or %3 audio.</source>
        <translation>Формат %1 не поддерживает ни видео %2, ни звук %3.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold %2 video.</source>
        <translation>Формат %1 не поддерживает видео %2.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold %2 audio.</source>
        <translation>Формат %1 не поддерживает звук %2.</translation>
    </message>
    <message>
        <source>None for video</source>
        <translation>«Нет» для видео</translation>
    </message>
    <message>
        <source>None for audio</source>
        <translation>«Нет» для звука</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Choose %1, or the %2 container.</source>
        <translation>Выберите %1 или контейнер %2.</translation>
    </message>
    <message>
        <source>Choose %1.</source>
        <translation>Выберите %1.</translation>
    </message>
    <message>
        <source>Choose the %1 container.</source>
        <translation>Выберите контейнер %1.</translation>
    </message>
    <message>
        <source>Video and audio are both set to None, so there is nothing to write. Choose a codec for either.</source>
        <translation>Для видео и для звука выбрано «Нет», поэтому записывать нечего. Выберите кодек хотя бы для одного из них.</translation>
    </message>
    <message>
        <source>The %1 format holds no video, and audio is set to None. Choose an audio codec, or the %2 container.</source>
        <translation>Формат %1 не содержит видео, а для звука выбрано «Нет». Выберите аудиокодек или контейнер %2.</translation>
    </message>
    <message>
        <source>The %1 format holds no audio, and video is set to None. Choose a video codec, or the %2 container.</source>
        <translation>Формат %1 не содержит звука, а для видео выбрано «Нет». Выберите видеокодек или контейнер %2.</translation>
    </message>
    <message>
        <source>The source %1 has no video, and audio is set to None. Choose an audio codec.</source>
        <translation>В источнике %1 нет видео, а для звука выбрано «Нет». Выберите аудиокодек.</translation>
    </message>
    <message>
        <source>The source %1 has no audio, and video is set to None. Choose a video codec.</source>
        <translation>В источнике %1 нет звука, а для видео выбрано «Нет». Выберите видеокодек.</translation>
    </message>
    <message>
        <source>The source %1 has no video or audio to write to %2. Choose another source.</source>
        <translation>В источнике %1 нет ни видео, ни звука для записи в %2. Выберите другой источник.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a file or folder named in a sentence</comment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 came out larger than the size limit, so it was not kept. Choose a larger limit or a smaller picture size.</source>
        <translation>%1 получился больше предела размера, поэтому не сохранён. Выберите предел побольше или размер изображения поменьше.</translation>
    </message>
</context>
<context>
    <name>FileFields</name>
    <message>
        <source>Source File:</source>
        <translation>Исходный файл:</translation>
    </message>
    <message>
        <source>Enter source file name</source>
        <translation>Имя исходного файла</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>Исходный файл</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>Browse for the source file</source>
        <translation>Выбрать исходный файл</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>В папку:</translation>
    </message>
    <message>
        <source>Destination File:</source>
        <translation>Назначение:</translation>
    </message>
    <message>
        <source>Beside each source</source>
        <translation>Рядом с исходными файлами</translation>
    </message>
    <message>
        <source>Enter destination file name</source>
        <translation>Имя файла назначения</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Папка назначения</translation>
    </message>
    <message>
        <source>Destination file</source>
        <translation>Файл назначения</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>Выбрать папку назначения</translation>
    </message>
    <message>
        <source>Browse for the destination file</source>
        <translation>Выбрать файл назначения</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Show output</source>
        <translation>Показать вывод</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
</context>
<context>
    <name>FolderDlg</name>
    <message>
        <source>Choose the destination folder</source>
        <translation>Выбор папки назначения</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>English</source>
        <translation>английский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>французский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>немецкий</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>испанский</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>итальянский</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>португальский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>русский</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>китайский</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>японский</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>корейский</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>арабский</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>хинди</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>нидерландский</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>шведский</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>датский</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>финский</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>польский</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>чешский</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>венгерский</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>греческий</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>турецкий</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>иврит</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>украинский</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>румынский</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>каталанский</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>тайский</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>вьетнамский</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>индонезийский</translation>
    </message>
</context>
<context>
    <name>ListKeeping</name>
    <message>
        <source>List not restored</source>
        <translation>Список не восстановлен</translation>
    </message>
</context>
<context>
    <name>ListPanel</name>
    <message numerus="yes">
        <source>%n left out, not media</source>
        <extracomment>Files of a folder that are not media and were not added.</extracomment>
        <translation>
            <numerusform>%n пропущен, не медиафайл</numerusform>
            <numerusform>%n пропущено, не медиафайлы</numerusform>
            <numerusform>%n пропущено, не медиафайлы</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The column that says what a file holds: its length, its video and audio.</extracomment>
        <translation>Содержимое</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The column with the new file&apos;s size, or why it could not be made.</extracomment>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Writes %1 · video: %2 · audio: %3</source>
        <extracomment>What every file of a list is written as: &quot;Writes .mkv · video: H.264 · audio: AAC&quot;.</extracomment>
        <translation>Запись в %1 · видео: %2 · аудио: %3</translation>
    </message>
</context>
<context>
    <name>ListSummary</name>
    <message>
        <source>None converted</source>
        <extracomment>Not one file of a list&apos;s run was converted.</extracomment>
        <translation>Ничего не преобразовано</translation>
    </message>
    <message numerus="yes">
        <source>All %n converted</source>
        <extracomment>Every file of a list&apos;s run was converted (&quot;All 40 converted&quot;).</extracomment>
        <translation>
            <numerusform>Преобразован %n файл</numerusform>
            <numerusform>Преобразованы все %n файла</numerusform>
            <numerusform>Преобразованы все %n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n converted</source>
        <extracomment>Files converted of a list&apos;s run (&quot;38 of 40 converted&quot;).</extracomment>
        <translation>
            <numerusform>Преобразовано %1 из %n</numerusform>
            <numerusform>Преобразовано %1 из %n</numerusform>
            <numerusform>Преобразовано %1 из %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>After the failed files named one by one: how many more failed.</extracomment>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 failed</source>
        <extracomment>A failed file of a list, named; or named, then why it failed.</extracomment>
        <translation>Не удалось преобразовать %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>%1 % · %2</source>
        <translation>%1 % · %2</translation>
    </message>
    <message>
        <source>Ostrevan</source>
        <translation>Ostrevan</translation>
    </message>
    <message>
        <source>Paused · %1 % · %2</source>
        <translation>Приостановлено · %1 % · %2</translation>
    </message>
</context>
<context>
    <name>OpenFileDlg</name>
    <message>
        <source>Media Files (%1)</source>
        <translation>Медиафайлы (%1)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
</context>
<context>
    <name>OutputDlg</name>
    <message>
        <source>Output of the converter tool</source>
        <translation>Вывод конвертера</translation>
    </message>
    <message>
        <source>Wrap lines</source>
        <translation>Переносить строки</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Копировать всё</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>PartTimes</name>
    <message>
        <source>&quot;%1&quot; is not a time: write it as h:mm:ss, m:ss or seconds.</source>
        <translation>«%1» — не время: укажите его как ч:мм:сс, м:сс или в секундах.</translation>
    </message>
    <message>
        <source>The part ends before it starts: From must come before To.</source>
        <translation>Фрагмент заканчивается раньше, чем начинается: «С» должно быть раньше «По».</translation>
    </message>
    <message>
        <source>The source&apos;s length is unknown, so no part of it can be cut.</source>
        <translation>Длительность источника неизвестна, поэтому вырезать из него фрагмент нельзя.</translation>
    </message>
    <message>
        <source>The source is only %1 long: From is past its end.</source>
        <translation>Длительность источника всего %1: «С» находится за его концом.</translation>
    </message>
    <message>
        <source>The source is only %1 long: the part runs to its end.</source>
        <translation>Длительность источника всего %1: фрагмент продлится до его конца.</translation>
    </message>
</context>
<context>
    <name>ProgressStrip</name>
    <message>
        <source>Conversion progress</source>
        <translation>Ход преобразования</translation>
    </message>
</context>
<context>
    <name>PromptDlg</name>
    <message>
        <source>Confirm overwrite</source>
        <translation>Подтверждение замены</translation>
    </message>
    <message>
        <source>The destination file already exists. Do you want to replace it?</source>
        <translation>Файл назначения уже существует. Заменить его?</translation>
    </message>
</context>
<context>
    <name>QualityList</name>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартное</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Компактное</translation>
    </message>
    <message>
        <source>Size limit</source>
        <translation>Предел размера</translation>
    </message>
</context>
<context>
    <name>RunButtons</name>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Go on with the list</source>
        <translation>Продолжить список</translation>
    </message>
    <message>
        <source>Pause the list</source>
        <translation>Приостановить список</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>The specified source file doesn&apos;t exists.</source>
        <translation>Указанный исходный файл не существует.</translation>
    </message>
</context>
<context>
    <name>RunStatus</name>
    <message>
        <source>%1 converted</source>
        <translation>Преобразовано: %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <translation>%1 · осталось %2</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <extracomment>A list&apos;s run on the progress bar: files that have ended (converted or failed) of the run&apos;s files, then its percent (&quot;3 of 12 · 42 %&quot;).</extracomment>
        <translation>%1 из %2 · %3</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <extracomment>A paused list&apos;s run on the progress bar (&quot;Paused · 3 of 12 · 42 %&quot;).</extracomment>
        <translation>Приостановлено · %1</translation>
    </message>
</context>
<context>
    <name>SizeEstimate</name>
    <message>
        <source>%1 kB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Около %1</translation>
    </message>
    <message>
        <source>Size not known before converting</source>
        <translation>Размер неизвестен до преобразования</translation>
    </message>
    <message>
        <source>At most %1</source>
        <translation>Не более %1</translation>
    </message>
</context>
<context>
    <name>SizeLimitField</name>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>Size limit in MB</source>
        <translation>Предел размера в МБ</translation>
    </message>
</context>
<context>
    <name>SourceSummary</name>
    <message>
        <source>%1 %2</source>
        <comment>language, then codec</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>This file does not exist.</source>
        <translation>Этот файл не существует.</translation>
    </message>
    <message>
        <source>Quillrun cannot read this file: it is not a video or audio file it knows.</source>
        <translation>Quillrun не может прочитать этот файл: это не известный ему видео- или аудиофайл.</translation>
    </message>
    <message>
        <source>This file may not be read (permission denied).</source>
        <translation>Этот файл нельзя прочитать (доступ запрещён).</translation>
    </message>
    <message>
        <source>Quillrun not found.</source>
        <translation>Quillrun не найден.</translation>
    </message>
    <message>
        <source>Quillrun took too long to read this file.</source>
        <translation>Quillrun слишком долго читал этот файл.</translation>
    </message>
    <message>
        <source>Quillrun cannot read this file.</source>
        <translation>Quillrun не может прочитать этот файл.</translation>
    </message>
    <message>
        <source> %1×%2</source>
        <comment>picture size</comment>
        <translation> %1×%2</translation>
    </message>
    <message>
        <source> %1 fps</source>
        <translation> %1 кадр/с</translation>
    </message>
    <message numerus="yes">
        <source>%n audio: %1</source>
        <comment>number of audio tracks, then their list</comment>
        <translation>
            <numerusform>%n звуковая дорожка: %1</numerusform>
            <numerusform>%n звуковые дорожки: %1</numerusform>
            <numerusform>%n звуковых дорожек: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>1 subtitle: %1</source>
        <translation>1 субтитр: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitles: %1</source>
        <translation>
            <numerusform>%n субтитр: %1</numerusform>
            <numerusform>%n субтитра: %1</numerusform>
            <numerusform>%n субтитров: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>cover picture</source>
        <translation>обложка</translation>
    </message>
    <message>
        <source>1 chapter</source>
        <translation>1 глава</translation>
    </message>
    <message numerus="yes">
        <source>%n chapters</source>
        <translation>
            <numerusform>%n глава</numerusform>
            <numerusform>%n главы</numerusform>
            <numerusform>%n глав</numerusform>
        </translation>
    </message>
    <message>
        <source>no video or audio</source>
        <translation>нет ни видео, ни звука</translation>
    </message>
    <message>
        <source> · </source>
        <comment>between the parts of a source&apos;s summary</comment>
        <translation> · </translation>
    </message>
</context>
<context>
    <name>StartingPointRow</name>
    <message>
        <source>Starting point:</source>
        <translation>Шаблон:</translation>
    </message>
    <message>
        <source>Starting point</source>
        <translation>Шаблон</translation>
    </message>
</context>
<context>
    <name>StartingPoints</name>
    <message>
        <source>Web and phones</source>
        <translation>Веб и телефоны</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Поменьше</translation>
    </message>
    <message>
        <source>Keep everything</source>
        <translation>Сохранить всё</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Голос</translation>
    </message>
    <message>
        <source>Animated picture</source>
        <translation>Анимация</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свои настройки</translation>
    </message>
</context>
<context>
    <name>StreamCheck</name>
    <message>
        <source>The %1 holds no video. Choose None for video, or the %2 container.</source>
        <translation>Файл %1 не может содержать видео. Выберите «Нет» для видео или контейнер %2.</translation>
    </message>
    <message>
        <source>The %1 holds no audio. Choose None for audio, or the %2 container.</source>
        <translation>Файл %1 не может содержать звук. Выберите «Нет» для аудио или контейнер %2.</translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 video as it is. Choose a video codec, or the %3 container.</source>
        <translation>Файл %1 не может содержать видео %2 из источника без изменений. Выберите видеокодек или контейнер %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 audio as it is. Choose an audio codec, or the %3 container.</source>
        <translation>Файл %1 не может содержать звук %2 из источника без изменений. Выберите аудиокодек или контейнер %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2 video. Choose another video codec, or the %3 container.</source>
        <translation>Файл %1 не может содержать видео %2. Выберите другой видеокодек или контейнер %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2 audio. Choose another audio codec, or the %3 container.</source>
        <translation>Файл %1 не может содержать звук %2. Выберите другой аудиокодек или контейнер %3.</translation>
    </message>
    <message>
        <source>The converted file lacked the source&apos;s video. Choose another video codec or container.</source>
        <translation>В преобразованном файле не оказалось видео из источника. Выберите другой видеокодек или контейнер.</translation>
    </message>
    <message>
        <source>The converted file lacked the source&apos;s audio. Choose another audio codec or container.</source>
        <translation>В преобразованном файле не оказалось звука из источника. Выберите другой аудиокодек или контейнер.</translation>
    </message>
    <message>
        <source>The converted file lacked some of the tracks it was to hold. The tool&apos;s output may say why.</source>
        <translation>В преобразованном файле не оказалось некоторых дорожек, которые он должен был содержать. Причина может быть указана в выводе программы.</translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 video as it is. Choose None for video, or the %3 container.</source>
        <translation>Файл %1 не может содержать видео %2 из источника без изменений. Выберите «Нет» для видео или контейнер %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 audio as it is. Choose None for audio, or the %3 container.</source>
        <translation>Файл %1 не может содержать звук %2 из источника без изменений. Выберите «Нет» для аудио или контейнер %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2 video. Choose None for video, or the %3 container.</source>
        <translation>Файл %1 не может содержать видео %2. Выберите «Нет» для видео или контейнер %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2 audio. Choose None for audio, or the %3 container.</source>
        <translation>Файл %1 не может содержать звук %2. Выберите «Нет» для аудио или контейнер %3.</translation>
    </message>
</context>
<context>
    <name>StreamMapping</name>
    <message>
        <source>The %1 will hold 1 of %2 videos.</source>
        <translation>Файл %1 будет содержать 1 видео из %2.</translation>
    </message>
    <message>
        <source>The %1 will hold 1 of %2 audio tracks: the source&apos;s default.</source>
        <translation>Файл %1 будет содержать 1 звуковую дорожку из %2: дорожку источника по умолчанию.</translation>
    </message>
    <message>
        <source>The %1 will hold 1 of %2 audio tracks: %3, the source&apos;s default.</source>
        <translation>Файл %1 будет содержать 1 звуковую дорожку из %2: %3, дорожку источника по умолчанию.</translation>
    </message>
    <message>
        <source>The %1 will not hold the cover picture.</source>
        <translation>Файл %1 не будет содержать обложку.</translation>
    </message>
    <message>
        <source>The %1 will not hold the subtitle.</source>
        <translation>Файл %1 не будет содержать субтитры.</translation>
    </message>
    <message>
        <source>The %1 will hold none of the %2 subtitles.</source>
        <translation>Файл %1 не будет содержать ни одного из %2 субтитров.</translation>
    </message>
    <message>
        <source>The %1 will hold %2 of %3 subtitles: picture subtitles do not fit.</source>
        <translation>Файл %1 будет содержать субтитры: %2 из %3; графические субтитры в нём не поддерживаются.</translation>
    </message>
    <message>
        <source>The %1 will hold %2 of %3 subtitles: text subtitles do not fit.</source>
        <translation>Файл %1 будет содержать субтитры: %2 из %3; текстовые субтитры в нём не поддерживаются.</translation>
    </message>
    <message>
        <source>The %1 will not hold the chapters.</source>
        <translation>Файл %1 не будет содержать главы.</translation>
    </message>
    <message numerus="yes">
        <source>The %1 holds %n streams in all: it will hold %2 of %3 videos.</source>
        <translation>
            <numerusform>Файл %1 вмещает всего %n поток: видео будет %2 из %3.</numerusform>
            <numerusform>Файл %1 вмещает всего %n потока: видео будет %2 из %3.</numerusform>
            <numerusform>Файл %1 вмещает всего %n потоков: видео будет %2 из %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 holds %n streams in all: it will hold %2 of %3 audio tracks.</source>
        <translation>
            <numerusform>Файл %1 вмещает всего %n поток: звуковых дорожек будет %2 из %3.</numerusform>
            <numerusform>Файл %1 вмещает всего %n потока: звуковых дорожек будет %2 из %3.</numerusform>
            <numerusform>Файл %1 вмещает всего %n потоков: звуковых дорожек будет %2 из %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 holds %n streams in all: it will hold %2 of %3 subtitles.</source>
        <translation>
            <numerusform>Файл %1 вмещает всего %n поток: субтитров будет %2 из %3.</numerusform>
            <numerusform>Файл %1 вмещает всего %n потока: субтитров будет %2 из %3.</numerusform>
            <numerusform>Файл %1 вмещает всего %n потоков: субтитров будет %2 из %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Files not converted</source>
        <translation>Файлы не преобразованы</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not converted yet will be offered at the next start.</source>
        <translation>
            <numerusform>%n ещё не преобразованный файл будет предложен при следующем запуске.</numerusform>
            <numerusform>%n ещё не преобразованных файла будут предложены при следующем запуске.</numerusform>
            <numerusform>%n ещё не преобразованных файлов будут предложены при следующем запуске.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unfinished list</source>
        <translation>Незавершённый список</translation>
    </message>
    <message numerus="yes">
        <source>The last session left %n file(s) not converted.</source>
        <translation>
            <numerusform>После прошлого сеанса остался %n непреобразованный файл.</numerusform>
            <numerusform>После прошлого сеанса осталось %n непреобразованных файла.</numerusform>
            <numerusform>После прошлого сеанса осталось %n непреобразованных файлов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отказаться</translation>
    </message>
    <message>
        <source>List not saved</source>
        <translation>Список не сохранён</translation>
    </message>
    <message>
        <source>The files not converted could not be saved for the next start:
%1

Close anyway and lose them?</source>
        <translation>Не удалось сохранить непреобразованные файлы для следующего запуска:
%1

Всё равно закрыть и потерять их?</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Всё равно закрыть</translation>
    </message>
</context>
</TS>
