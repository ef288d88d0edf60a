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
        <source>Quillrun not found.</source>
        <translation>Quillrun не найден.</translation>
    </message>
    <message>
        <source>Conversion done</source>
        <translation>Преобразование завершено</translation>
    </message>
    <message>
        <source>The conversion completed successfully.</source>
        <translation>Преобразование успешно завершено.</translation>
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
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>The specified source file doesn&apos;t exists.</source>
        <translation>Указанный исходный файл не существует.</translation>
    </message>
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
        <source>Destination File:</source>
        <translation>Назначение:</translation>
    </message>
    <message>
        <source>Enter destination file name</source>
        <translation>Имя файла назначения</translation>
    </message>
    <message>
        <source>Destination file</source>
        <translation>Файл назначения</translation>
    </message>
    <message>
        <source>Browse for the destination file</source>
        <translation>Выбрать файл назначения</translation>
    </message>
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
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
</context>
<context>
    <name>OutputDlg</name>
    <message>
        <source>Output of the converter tool</source>
        <translation>Вывод конвертера</translation>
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
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Media Files (%1)</source>
        <translation>Медиафайлы (%1)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
</context>
</TS>
