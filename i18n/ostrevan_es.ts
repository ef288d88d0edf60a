<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AlertDlg</name>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Show the tool&apos;s output</source>
        <translation>Mostrar la salida del conversor</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>The connection could not be established.</source>
        <translation>No se pudo establecer la conexión.</translation>
    </message>
</context>
<context>
    <name>BatchModel</name>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convirtiendo</translation>
    </message>
    <message>
        <source>Done · %1</source>
        <translation>Hecho · %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message numerus="yes">
        <source>All %n files: %1</source>
        <translation>
            <numerusform>%n archivo: %1</numerusform>
            <numerusform>Los %n archivos: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files: %2</source>
        <translation>
            <numerusform>%1 de %n archivo: %2</numerusform>
            <numerusform>%1 de %n archivos: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more file loses other streams.</source>
        <translation>1 archivo más pierde otras pistas.</translation>
    </message>
    <message numerus="yes">
        <source>%n more files lose other streams.</source>
        <translation>
            <numerusform>%n archivo más pierde otras pistas.</numerusform>
            <numerusform>%n archivos más pierden otras pistas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>A converting row of a paused list, with how far it has come (&quot;Paused · 42 %&quot;).</extracomment>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>En pausa · %1</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>A row whose file was made.</extracomment>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>A row whose file could not be made.</extracomment>
        <translation>Falló</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <extracomment>The head of a list: how many files, then their length and size (&quot;40 files · 1:02:13 · 1.2 GB&quot;).</extracomment>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>About %1 in all</source>
        <translation>Unos %1 en total</translation>
    </message>
    <message>
        <source>About %1 for %2 of %3 files</source>
        <extracomment>Some files of a list can be sized before converting, others not: &quot;About 120 MB for 12 of 40 files&quot;.</extracomment>
        <translation>Unos %1 para %2 de %3 archivos</translation>
    </message>
    <message>
        <source>longest %1</source>
        <extracomment>The length of the longest file of a list.</extracomment>
        <translation>el más largo %1</translation>
    </message>
</context>
<context>
    <name>BatchStore</name>
    <message>
        <source>The saved list (%1) could not be read: %2. It was left where it is.</source>
        <translation>No se pudo leer la lista guardada (%1): %2. Se ha dejado donde estaba.</translation>
    </message>
    <message>
        <source>The saved list could not be read (%1). It was kept as %2.</source>
        <translation>No se pudo leer la lista guardada (%1). Se ha conservado como %2.</translation>
    </message>
    <message>
        <source>The saved list (%1) could not be opened: %2.</source>
        <translation>No se pudo abrir la lista guardada (%1): %2.</translation>
    </message>
</context>
<context>
    <name>ChoiceCheck</name>
    <message>
        <source>Nothing is encoded: Same as source copies as it is.</source>
        <translation>No se codifica nada: «Igual que el origen» lo copia tal cual.</translation>
    </message>
    <message>
        <source>%1 has no quality levels.</source>
        <translation>%1 no tiene niveles de calidad.</translation>
    </message>
    <message>
        <source>No video is written.</source>
        <translation>No se escribe ningún vídeo.</translation>
    </message>
    <message>
        <source>Same as source copies the picture as it is: its size cannot change.</source>
        <translation>«Igual que el origen» copia la imagen tal cual: su tamaño no puede cambiar.</translation>
    </message>
    <message>
        <source>The part starts at %1, the nearest keyframe.</source>
        <translation>La parte empieza en %1, el fotograma clave más cercano.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Write the size limit in MB, such as 25 or 8.5.</source>
        <translation>Escriba el límite de tamaño en MB, por ejemplo 25 o 8,5.</translation>
    </message>
    <message>
        <source>%1 cannot be held to a size.</source>
        <translation>%1 no se puede limitar a un tamaño.</translation>
    </message>
    <message>
        <source>A size limit needs the video encoded: choose a video codec.</source>
        <translation>Un límite de tamaño requiere codificar el vídeo: elija un códec de vídeo.</translation>
    </message>
    <message>
        <source>The source has no video to hold to a size.</source>
        <translation>El origen no tiene vídeo que limitar a un tamaño.</translation>
    </message>
    <message>
        <source>The source&apos;s length is unknown, so it cannot be held to a size.</source>
        <translation>Se desconoce la duración del origen, así que no se puede limitar a un tamaño.</translation>
    </message>
    <message>
        <source>The audio&apos;s size is not known before converting: choose an audio codec.</source>
        <translation>El tamaño del audio no se conoce antes de convertir: elija un códec de audio.</translation>
    </message>
    <message>
        <source>Too small for this file: at least %1.</source>
        <translation>Demasiado pequeño para este archivo: al menos %1.</translation>
    </message>
    <message>
        <source>The copy starts at %1 with damaged pictures. Choose a video codec.</source>
        <translation>La copia empieza en %1 con imágenes dañadas. Elija un códec de vídeo.</translation>
    </message>
</context>
<context>
    <name>ChoicesPanel</name>
    <message>
        <source>Container:</source>
        <translation>Contenedor:</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Contenedor</translation>
    </message>
    <message>
        <source>Video codec:</source>
        <translation>Códec de vídeo:</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Códec de vídeo</translation>
    </message>
    <message>
        <source>Audio codec:</source>
        <translation>Códec de audio:</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Códec de audio</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Picture size:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Tamaño de imagen</translation>
    </message>
    <message>
        <source>Part:</source>
        <translation>Parte:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
</context>
<context>
    <name>CodecList</name>
    <message>
        <source>Same as source</source>
        <translation>Igual que el origen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>CodecNote</name>
    <message>
        <source>Cannot go into %1</source>
        <translation>No admitido en %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The file to convert.</source>
        <translation>El archivo que se va a convertir.</translation>
    </message>
</context>
<context>
    <name>ConversionController</name>
    <message>
        <source>Conversion failed</source>
        <translation>Error en la conversión</translation>
    </message>
    <message>
        <source>The destination is the same file as the source. Choose another destination.</source>
        <translation>El destino es el mismo archivo que el origen. Elija otro destino.</translation>
    </message>
    <message>
        <source>Conversion done</source>
        <translation>Conversión terminada</translation>
    </message>
    <message>
        <source>The conversion completed successfully.</source>
        <translation>La conversión se completó correctamente.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 está listo.</translation>
    </message>
    <message>
        <source>Quillrun ended before the conversion was complete.</source>
        <translation>Quillrun terminó antes de completar la conversión.</translation>
    </message>
    <message>
        <source>Quillrun not found.</source>
        <translation>No se encontró Quillrun.</translation>
    </message>
    <message>
        <source>The size limit is too small for this file.</source>
        <translation>El límite de tamaño es demasiado pequeño para este archivo.</translation>
    </message>
</context>
<context>
    <name>DesktopSession</name>
    <message>
        <source>Converting a file</source>
        <translation>Convirtiendo un archivo</translation>
    </message>
    <message>
        <source>Show Ostrevan</source>
        <translation>Mostrar Ostrevan</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Show output</source>
        <translation>Mostrar la salida</translation>
    </message>
</context>
<context>
    <name>FailureExplanation</name>
    <message>
        <source>The source file %1 was not found. It may have been moved or deleted; choose it again.</source>
        <translation>No se encontró el archivo de origen %1. Puede que se haya movido o eliminado; elíjalo de nuevo.</translation>
    </message>
    <message>
        <source>You may not read the source file %1. Choose a file you may read, or change its permissions.</source>
        <translation>No tiene permiso para leer el archivo de origen %1. Elija un archivo que pueda leer o cambie sus permisos.</translation>
    </message>
    <message>
        <source>%1 is not a video or sound file that can be converted, or it is damaged. Choose another source.</source>
        <translation>%1 no es un archivo de vídeo o de sonido que se pueda convertir, o está dañado. Elija otro origen.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose another folder for the converted file.</source>
        <translation>La carpeta %1 no existe. Elija otra carpeta para el archivo convertido.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1. Choose another folder for the converted file.</source>
        <translation>No tiene permiso para escribir en la carpeta %1. Elija otra carpeta para el archivo convertido.</translation>
    </message>
    <message>
        <source>The folder %1 is on a read-only disk. Choose another folder for the converted file.</source>
        <translation>La carpeta %1 está en un disco de solo lectura. Elija otra carpeta para el archivo convertido.</translation>
    </message>
    <message>
        <source>The disk is full: %1 could not be written. Free some space, or choose a folder on another disk.</source>
        <translation>El disco está lleno: no se pudo escribir %1. Libere espacio o elija una carpeta en otro disco.</translation>
    </message>
    <message>
        <source>The destination %1 has no extension to tell its format. Choose a container from the list, such as .mkv.</source>
        <translation>El destino %1 no tiene una extensión que indique su formato. Elija un contenedor de la lista, como .mkv.</translation>
    </message>
    <message>
        <source>The converter does not know the %1 format. Choose a container from the list, such as .mkv.</source>
        <translation>El conversor no conoce el formato %1. Elija un contenedor de la lista, como .mkv.</translation>
    </message>
    <message>
        <source>The converter, Quillrun, could not be started. Reinstall Ostrevan to put it back.</source>
        <translation>No se pudo iniciar el conversor, Quillrun. Reinstale Ostrevan para restaurarlo.</translation>
    </message>
    <message>
        <source>The converter, Quillrun, crashed again and again while converting %1. Try once more; if it keeps crashing, the source may be damaged.</source>
        <translation>El conversor, Quillrun, falló una y otra vez al convertir %1. Inténtelo de nuevo; si sigue fallando, puede que el origen esté dañado.</translation>
    </message>
    <message>
        <source>The converter stopped with an error while converting %1. Its output may say why.</source>
        <translation>El conversor se detuvo con un error al convertir %1. Su salida puede indicar el motivo.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold the source&apos;s video as it is. Choose a video codec, or the %2 container.</source>
        <translation>El formato %1 no admite el vídeo del origen tal como está. Elija un códec de vídeo o el contenedor %2.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold the source&apos;s audio as it is. Choose an audio codec, or the %2 container.</source>
        <translation>El formato %1 no admite el audio del origen tal como está. Elija un códec de audio o el contenedor %2.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold the source&apos;s streams as they are. Choose other codecs, or the %2 container.</source>
        <translation>El formato %1 no admite las pistas del origen tal como están. Elija otros códecs o el contenedor %2.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold %2 video or %3 audio.</source>
        <translation>El formato %1 no admite vídeo %2 ni audio %3.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold %2 video.</source>
        <translation>El formato %1 no admite vídeo %2.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold %2 audio.</source>
        <translation>El formato %1 no admite audio %2.</translation>
    </message>
    <message>
        <source>None for video</source>
        <translation>«Ninguno» para el vídeo</translation>
    </message>
    <message>
        <source>None for audio</source>
        <translation>«Ninguno» para el audio</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Choose %1, or the %2 container.</source>
        <translation>Elija %1 o el contenedor %2.</translation>
    </message>
    <message>
        <source>Choose %1.</source>
        <translation>Elija %1.</translation>
    </message>
    <message>
        <source>Choose the %1 container.</source>
        <translation>Elija el contenedor %1.</translation>
    </message>
    <message>
        <source>Video and audio are both set to None, so there is nothing to write. Choose a codec for either.</source>
        <translation>El vídeo y el audio están en «Ninguno», así que no hay nada que escribir. Elija un códec para alguno de los dos.</translation>
    </message>
    <message>
        <source>The %1 format holds no video, and audio is set to None. Choose an audio codec, or the %2 container.</source>
        <translation>El formato %1 no admite vídeo y el audio está en «Ninguno». Elija un códec de audio o el contenedor %2.</translation>
    </message>
    <message>
        <source>The %1 format holds no audio, and video is set to None. Choose a video codec, or the %2 container.</source>
        <translation>El formato %1 no admite audio y el vídeo está en «Ninguno». Elija un códec de vídeo o el contenedor %2.</translation>
    </message>
    <message>
        <source>The source %1 has no video, and audio is set to None. Choose an audio codec.</source>
        <translation>El origen %1 no tiene vídeo y el audio está en «Ninguno». Elija un códec de audio.</translation>
    </message>
    <message>
        <source>The source %1 has no audio, and video is set to None. Choose a video codec.</source>
        <translation>El origen %1 no tiene audio y el vídeo está en «Ninguno». Elija un códec de vídeo.</translation>
    </message>
    <message>
        <source>The source %1 has no video or audio to write to %2. Choose another source.</source>
        <translation>El origen %1 no tiene vídeo ni audio que escribir en %2. Elija otro origen.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a file or folder named in a sentence</comment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 came out larger than the size limit, so it was not kept. Choose a larger limit or a smaller picture size.</source>
        <translation>%1 salió más grande que el límite de tamaño, así que no se conservó. Elija un límite mayor o un tamaño de imagen menor.</translation>
    </message>
</context>
<context>
    <name>FileFields</name>
    <message>
        <source>Source File:</source>
        <translation>Origen:</translation>
    </message>
    <message>
        <source>Enter source file name</source>
        <translation>Nombre del archivo de origen</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>Archivo de origen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Browse for the source file</source>
        <translation>Elegir el archivo de origen</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Guardar en:</translation>
    </message>
    <message>
        <source>Destination File:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Beside each source</source>
        <translation>Junto a cada origen</translation>
    </message>
    <message>
        <source>Enter destination file name</source>
        <translation>Nombre del archivo de destino</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Destination file</source>
        <translation>Archivo de destino</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>Elegir la carpeta de destino</translation>
    </message>
    <message>
        <source>Browse for the destination file</source>
        <translation>Elegir el archivo de destino</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Show output</source>
        <translation>Mostrar salida</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
</context>
<context>
    <name>FolderDlg</name>
    <message>
        <source>Choose the destination folder</source>
        <translation>Elegir la carpeta de destino</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>English</source>
        <translation>inglés</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>alemán</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>español</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>italiano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>portugués</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ruso</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>chino</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>japonés</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>coreano</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>árabe</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>hindi</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>neerlandés</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>sueco</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>danés</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>finés</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>polaco</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>checo</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>húngaro</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>griego</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>turco</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>hebreo</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>ucraniano</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>rumano</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>catalán</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>tailandés</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>vietnamita</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>indonesio</translation>
    </message>
</context>
<context>
    <name>ListKeeping</name>
    <message>
        <source>List not restored</source>
        <translation>Lista no restaurada</translation>
    </message>
</context>
<context>
    <name>ListPanel</name>
    <message numerus="yes">
        <source>%n left out, not media</source>
        <extracomment>Files of a folder that are not media and were not added.</extracomment>
        <translation>
            <numerusform>%n omitido, no es multimedia</numerusform>
            <numerusform>%n omitidos, no son multimedia</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The column that says what a file holds: its length, its video and audio.</extracomment>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The column with the new file&apos;s size, or why it could not be made.</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Writes %1 · video: %2 · audio: %3</source>
        <extracomment>What every file of a list is written as: &quot;Writes .mkv · video: H.264 · audio: AAC&quot;.</extracomment>
        <translation>Escribe %1 · vídeo: %2 · audio: %3</translation>
    </message>
</context>
<context>
    <name>ListSummary</name>
    <message>
        <source>None converted</source>
        <extracomment>Not one file of a list&apos;s run was converted.</extracomment>
        <translation>Ninguno convertido</translation>
    </message>
    <message numerus="yes">
        <source>All %n converted</source>
        <extracomment>Every file of a list&apos;s run was converted (&quot;All 40 converted&quot;).</extracomment>
        <translation>
            <numerusform>%n convertido</numerusform>
            <numerusform>Todos los %n convertidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n converted</source>
        <extracomment>Files converted of a list&apos;s run (&quot;38 of 40 converted&quot;).</extracomment>
        <translation>
            <numerusform>%1 de %n convertido</numerusform>
            <numerusform>%1 de %n convertidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>After the failed files named one by one: how many more failed.</extracomment>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 failed</source>
        <extracomment>A failed file of a list, named; or named, then why it failed.</extracomment>
        <translation>Error con %1</translation>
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
        <translation>En pausa · %1 % · %2</translation>
    </message>
</context>
<context>
    <name>OpenFileDlg</name>
    <message>
        <source>Media Files (%1)</source>
        <translation>Archivos multimedia (%1)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
</context>
<context>
    <name>OutputDlg</name>
    <message>
        <source>Output of the converter tool</source>
        <translation>Salida del conversor</translation>
    </message>
    <message>
        <source>Wrap lines</source>
        <translation>Ajustar líneas</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PartTimes</name>
    <message>
        <source>&quot;%1&quot; is not a time: write it as h:mm:ss, m:ss or seconds.</source>
        <translation>«%1» no es un tiempo: escríbalo como h:mm:ss, m:ss o en segundos.</translation>
    </message>
    <message>
        <source>The part ends before it starts: From must come before To.</source>
        <translation>La parte termina antes de empezar: «Desde» debe ir antes de «Hasta».</translation>
    </message>
    <message>
        <source>The source&apos;s length is unknown, so no part of it can be cut.</source>
        <translation>Se desconoce la duración de la fuente, así que no se puede recortar ninguna parte.</translation>
    </message>
    <message>
        <source>The source is only %1 long: From is past its end.</source>
        <translation>La fuente solo dura %1: «Desde» está más allá de su final.</translation>
    </message>
    <message>
        <source>The source is only %1 long: the part runs to its end.</source>
        <translation>La fuente solo dura %1: la parte llega hasta su final.</translation>
    </message>
</context>
<context>
    <name>ProgressStrip</name>
    <message>
        <source>Conversion progress</source>
        <translation>Progreso de la conversión</translation>
    </message>
</context>
<context>
    <name>PromptDlg</name>
    <message>
        <source>Confirm overwrite</source>
        <translation>Confirmar sobrescritura</translation>
    </message>
    <message>
        <source>The destination file already exists. Do you want to replace it?</source>
        <translation>El archivo de destino ya existe. ¿Quiere reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>QualityList</name>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Reducida</translation>
    </message>
    <message>
        <source>Size limit</source>
        <translation>Límite de tamaño</translation>
    </message>
</context>
<context>
    <name>RunButtons</name>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Go on with the list</source>
        <translation>Continuar la lista</translation>
    </message>
    <message>
        <source>Pause the list</source>
        <translation>Pausar la lista</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>The specified source file doesn&apos;t exists.</source>
        <translation>El archivo de origen indicado no existe.</translation>
    </message>
</context>
<context>
    <name>RunStatus</name>
    <message>
        <source>%1 converted</source>
        <translation>%1 convertido</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <translation>%1 · quedan %2</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <extracomment>A list&apos;s run on the progress bar: files that have ended (converted or failed) of the run&apos;s files, then its percent (&quot;3 of 12 · 42 %&quot;).</extracomment>
        <translation>%1 de %2 · %3</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <extracomment>A paused list&apos;s run on the progress bar (&quot;Paused · 3 of 12 · 42 %&quot;).</extracomment>
        <translation>En pausa · %1</translation>
    </message>
</context>
<context>
    <name>SizeEstimate</name>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Unos %1</translation>
    </message>
    <message>
        <source>Size not known before converting</source>
        <translation>Tamaño desconocido antes de convertir</translation>
    </message>
    <message>
        <source>At most %1</source>
        <translation>Como máximo %1</translation>
    </message>
</context>
<context>
    <name>SizeLimitField</name>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Size limit in MB</source>
        <translation>Límite de tamaño en MB</translation>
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
        <translation>desconocido</translation>
    </message>
    <message>
        <source>This file does not exist.</source>
        <translation>Este archivo no existe.</translation>
    </message>
    <message>
        <source>Quillrun cannot read this file: it is not a video or audio file it knows.</source>
        <translation>Quillrun no puede leer este archivo: no es un archivo de vídeo o audio que conozca.</translation>
    </message>
    <message>
        <source>This file may not be read (permission denied).</source>
        <translation>No se puede leer este archivo (permiso denegado).</translation>
    </message>
    <message>
        <source>Quillrun not found.</source>
        <translation>No se encontró Quillrun.</translation>
    </message>
    <message>
        <source>Quillrun took too long to read this file.</source>
        <translation>Quillrun tardó demasiado en leer este archivo.</translation>
    </message>
    <message>
        <source>Quillrun cannot read this file.</source>
        <translation>Quillrun no puede leer este archivo.</translation>
    </message>
    <message>
        <source> %1×%2</source>
        <comment>picture size</comment>
        <translation> %1×%2</translation>
    </message>
    <message>
        <source> %1 fps</source>
        <translation> %1 fps</translation>
    </message>
    <message numerus="yes">
        <source>%n audio: %1</source>
        <comment>number of audio tracks, then their list</comment>
        <translation>
            <numerusform>%n pista de audio: %1</numerusform>
            <numerusform>%n pistas de audio: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>1 subtitle: %1</source>
        <translation>1 subtítulo: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitles: %1</source>
        <translation>
            <numerusform>%n subtítulo: %1</numerusform>
            <numerusform>%n subtítulos: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>cover picture</source>
        <translation>imagen de portada</translation>
    </message>
    <message>
        <source>1 chapter</source>
        <translation>1 capítulo</translation>
    </message>
    <message numerus="yes">
        <source>%n chapters</source>
        <translation>
            <numerusform>%n capítulo</numerusform>
            <numerusform>%n capítulos</numerusform>
        </translation>
    </message>
    <message>
        <source>no video or audio</source>
        <translation>sin vídeo ni audio</translation>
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
        <translation>Punto de partida:</translation>
    </message>
    <message>
        <source>Starting point</source>
        <translation>Punto de partida</translation>
    </message>
</context>
<context>
    <name>StartingPoints</name>
    <message>
        <source>Web and phones</source>
        <translation>Web y móviles</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Más pequeño</translation>
    </message>
    <message>
        <source>Keep everything</source>
        <translation>Conservar todo</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Animated picture</source>
        <translation>Imagen animada</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>StreamCheck</name>
    <message>
        <source>The %1 holds no video. Choose None for video, or the %2 container.</source>
        <translation>Un archivo %1 no admite vídeo. Elija «Ninguno» para el vídeo o el contenedor %2.</translation>
    </message>
    <message>
        <source>The %1 holds no audio. Choose None for audio, or the %2 container.</source>
        <translation>Un archivo %1 no admite audio. Elija «Ninguno» para el audio o el contenedor %2.</translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 video as it is. Choose a video codec, or the %3 container.</source>
        <translation>Un archivo %1 no admite el vídeo %2 del origen tal como está. Elija un códec de vídeo o el contenedor %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 audio as it is. Choose an audio codec, or the %3 container.</source>
        <translation>Un archivo %1 no admite el audio %2 del origen tal como está. Elija un códec de audio o el contenedor %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2 video. Choose another video codec, or the %3 container.</source>
        <translation>Un archivo %1 no admite vídeo %2. Elija otro códec de vídeo o el contenedor %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2 audio. Choose another audio codec, or the %3 container.</source>
        <translation>Un archivo %1 no admite audio %2. Elija otro códec de audio o el contenedor %3.</translation>
    </message>
    <message>
        <source>The converted file lacked the source&apos;s video. Choose another video codec or container.</source>
        <translation>Al archivo convertido le faltaba el vídeo del origen. Elija otro códec de vídeo u otro contenedor.</translation>
    </message>
    <message>
        <source>The converted file lacked the source&apos;s audio. Choose another audio codec or container.</source>
        <translation>Al archivo convertido le faltaba el audio del origen. Elija otro códec de audio u otro contenedor.</translation>
    </message>
    <message>
        <source>The converted file lacked some of the tracks it was to hold. The tool&apos;s output may say why.</source>
        <translation>Al archivo convertido le faltaban algunas de las pistas que debía contener. La salida de la herramienta puede indicar por qué.</translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 video as it is. Choose None for video, or the %3 container.</source>
        <translation>Un archivo %1 no admite el vídeo %2 del origen tal como está. Elija «Ninguno» para el vídeo o el contenedor %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 audio as it is. Choose None for audio, or the %3 container.</source>
        <translation>Un archivo %1 no admite el audio %2 del origen tal como está. Elija «Ninguno» para el audio o el contenedor %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2 video. Choose None for video, or the %3 container.</source>
        <translation>Un archivo %1 no admite vídeo %2. Elija «Ninguno» para el vídeo o el contenedor %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2 audio. Choose None for audio, or the %3 container.</source>
        <translation>Un archivo %1 no admite audio %2. Elija «Ninguno» para el audio o el contenedor %3.</translation>
    </message>
</context>
<context>
    <name>StreamMapping</name>
    <message>
        <source>The %1 will hold 1 of %2 videos.</source>
        <translation>El archivo %1 tendrá 1 de %2 vídeos.</translation>
    </message>
    <message>
        <source>The %1 will hold 1 of %2 audio tracks: the source&apos;s default.</source>
        <translation>El archivo %1 tendrá 1 de %2 pistas de audio: la predeterminada del origen.</translation>
    </message>
    <message>
        <source>The %1 will hold 1 of %2 audio tracks: %3, the source&apos;s default.</source>
        <translation>El archivo %1 tendrá 1 de %2 pistas de audio: %3, la predeterminada del origen.</translation>
    </message>
    <message>
        <source>The %1 will not hold the cover picture.</source>
        <translation>El archivo %1 no tendrá la imagen de portada.</translation>
    </message>
    <message>
        <source>The %1 will not hold the subtitle.</source>
        <translation>El archivo %1 no tendrá el subtítulo.</translation>
    </message>
    <message>
        <source>The %1 will hold none of the %2 subtitles.</source>
        <translation>El archivo %1 no tendrá ninguno de los %2 subtítulos.</translation>
    </message>
    <message>
        <source>The %1 will hold %2 of %3 subtitles: picture subtitles do not fit.</source>
        <translation>El archivo %1 tendrá %2 de %3 subtítulos: los subtítulos de imagen no caben.</translation>
    </message>
    <message>
        <source>The %1 will hold %2 of %3 subtitles: text subtitles do not fit.</source>
        <translation>El archivo %1 tendrá %2 de %3 subtítulos: los subtítulos de texto no caben.</translation>
    </message>
    <message>
        <source>The %1 will not hold the chapters.</source>
        <translation>El archivo %1 no tendrá los capítulos.</translation>
    </message>
    <message numerus="yes">
        <source>The %1 holds %n streams in all: it will hold %2 of %3 videos.</source>
        <translation>
            <numerusform>Un archivo %1 admite %n pista en total: tendrá %2 de %3 vídeos.</numerusform>
            <numerusform>Un archivo %1 admite %n pistas en total: tendrá %2 de %3 vídeos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 holds %n streams in all: it will hold %2 of %3 audio tracks.</source>
        <translation>
            <numerusform>Un archivo %1 admite %n pista en total: tendrá %2 de %3 pistas de audio.</numerusform>
            <numerusform>Un archivo %1 admite %n pistas en total: tendrá %2 de %3 pistas de audio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 holds %n streams in all: it will hold %2 of %3 subtitles.</source>
        <translation>
            <numerusform>Un archivo %1 admite %n pista en total: tendrá %2 de %3 subtítulos.</numerusform>
            <numerusform>Un archivo %1 admite %n pistas en total: tendrá %2 de %3 subtítulos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Files not converted</source>
        <translation>Archivos sin convertir</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not converted yet will be offered at the next start.</source>
        <translation>
            <numerusform>%n archivo sin convertir se ofrecerá en el próximo inicio.</numerusform>
            <numerusform>%n archivos sin convertir se ofrecerán en el próximo inicio.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unfinished list</source>
        <translation>Lista sin terminar</translation>
    </message>
    <message numerus="yes">
        <source>The last session left %n file(s) not converted.</source>
        <translation>
            <numerusform>La última sesión dejó %n archivo sin convertir.</numerusform>
            <numerusform>La última sesión dejó %n archivos sin convertir.</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>List not saved</source>
        <translation>Lista no guardada</translation>
    </message>
    <message>
        <source>The files not converted could not be saved for the next start:
%1

Close anyway and lose them?</source>
        <translation>Los archivos sin convertir no se pudieron guardar para el próximo inicio:
%1

¿Cerrar de todos modos y perderlos?</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Cerrar de todos modos</translation>
    </message>
</context>
</TS>
