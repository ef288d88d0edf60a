<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AlertDlg</name>
    <message>
        <source>Show in folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Show the tool&apos;s output</source>
        <translation>Mostra l’output del convertitore</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Errore di connessione</translation>
    </message>
    <message>
        <source>The connection could not be established.</source>
        <translation>Impossibile stabilire la connessione.</translation>
    </message>
</context>
<context>
    <name>BatchModel</name>
    <message>
        <source>Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchStore</name>
    <message>
        <source>The saved list (%1) could not be read: %2. It was left where it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved list could not be read (%1). It was kept as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved list (%1) could not be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CodecList</name>
    <message>
        <source>Same as source</source>
        <translation>Come l’originale</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>CodecNote</name>
    <message>
        <source>Cannot go into %1</source>
        <translation>Non supportato da %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The file to convert.</source>
        <translation>Il file da convertire.</translation>
    </message>
</context>
<context>
    <name>ConversionController</name>
    <message>
        <source>Conversion failed</source>
        <translation>Conversione non riuscita</translation>
    </message>
    <message>
        <source>The destination is the same file as the source. Choose another destination.</source>
        <translation>La destinazione è lo stesso file dell’origine. Scegli un’altra destinazione.</translation>
    </message>
    <message>
        <source>Conversion done</source>
        <translation>Conversione completata</translation>
    </message>
    <message>
        <source>The conversion completed successfully.</source>
        <translation>La conversione è stata completata correttamente.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillrun ended before the conversion was complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillrun not found.</source>
        <translation type="unfinished">Quillrun non trovato.</translation>
    </message>
</context>
<context>
    <name>DesktopSession</name>
    <message>
        <source>Converting a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Ostrevan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation type="unfinished">Mostra nella cartella</translation>
    </message>
    <message>
        <source>Show output</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FailureExplanation</name>
    <message>
        <source>The source file %1 was not found. It may have been moved or deleted; choose it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may not read the source file %1. Choose a file you may read, or change its permissions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a video or sound file that can be converted, or it is damaged. Choose another source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose another folder for the converted file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may not write to the folder %1. Choose another folder for the converted file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 is on a read-only disk. Choose another folder for the converted file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full: %1 could not be written. Free some space, or choose a folder on another disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination %1 has no extension to tell its format. Choose a container from the list, such as .mkv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The converter does not know the %1 format. Choose a container from the list, such as .mkv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The converter, Quillrun, could not be started. Reinstall Ostrevan to put it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The converter, Quillrun, crashed again and again while converting %1. Try once more; if it keeps crashing, the source may be damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The converter stopped with an error while converting %1. Its output may say why.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 format cannot hold the source&apos;s video as it is. Choose a video codec, or the %2 container.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 format cannot hold the source&apos;s audio as it is. Choose an audio codec, or the %2 container.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 format cannot hold the source&apos;s streams as they are. Choose other codecs, or the %2 container.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 format cannot hold %2 video or %3 audio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 format cannot hold %2 video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 format cannot hold %2 audio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None for video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None for audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose %1, or the %2 container.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the %1 container.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video and audio are both set to None, so there is nothing to write. Choose a codec for either.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 format holds no video, and audio is set to None. Choose an audio codec, or the %2 container.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 format holds no audio, and video is set to None. Choose a video codec, or the %2 container.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source %1 has no video, and audio is set to None. Choose an audio codec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source %1 has no audio, and video is set to None. Choose a video codec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source %1 has no video or audio to write to %2. Choose another source.</source>
        <translation type="unfinished"></translation>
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
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>The specified source file doesn&apos;t exists.</source>
        <translation>Il file di origine indicato non esiste.</translation>
    </message>
    <message>
        <source>Source File:</source>
        <translation>File di origine:</translation>
    </message>
    <message>
        <source>Enter source file name</source>
        <translation>Nome del file di origine</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>File di origine</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>Browse for the source file</source>
        <translation>Scegli il file di origine</translation>
    </message>
    <message>
        <source>Destination File:</source>
        <translation>Destinazione:</translation>
    </message>
    <message>
        <source>Enter destination file name</source>
        <translation>Nome del file di destinazione</translation>
    </message>
    <message>
        <source>Destination file</source>
        <translation>File di destinazione</translation>
    </message>
    <message>
        <source>Browse for the destination file</source>
        <translation>Scegli il file di destinazione</translation>
    </message>
    <message>
        <source>Container:</source>
        <translation>Contenitore:</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Contenitore</translation>
    </message>
    <message>
        <source>Video codec:</source>
        <translation>Codec video:</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Codec video</translation>
    </message>
    <message>
        <source>Audio codec:</source>
        <translation>Codec audio:</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Codec audio</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
</context>
<context>
    <name>OutputDlg</name>
    <message>
        <source>Output of the converter tool</source>
        <translation>Output del convertitore</translation>
    </message>
    <message>
        <source>Wrap lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressStrip</name>
    <message>
        <source>Conversion progress</source>
        <translation>Avanzamento della conversione</translation>
    </message>
</context>
<context>
    <name>PromptDlg</name>
    <message>
        <source>Confirm overwrite</source>
        <translation>Conferma sovrascrittura</translation>
    </message>
    <message>
        <source>The destination file already exists. Do you want to replace it?</source>
        <translation>Il file di destinazione esiste già. Vuoi sostituirlo?</translation>
    </message>
</context>
<context>
    <name>RunStatus</name>
    <message>
        <source>%1 converted</source>
        <translation>Convertiti: %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <translation>%1 · mancano %2</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SourceSummary</name>
    <message>
        <source>%1 %2</source>
        <comment>language, then codec</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillrun cannot read this file: it is not a video or audio file it knows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file may not be read (permission denied).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillrun not found.</source>
        <translation type="unfinished">Quillrun non trovato.</translation>
    </message>
    <message>
        <source>Quillrun took too long to read this file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillrun cannot read this file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1×%2</source>
        <comment>picture size</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 fps</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n audio: %1</source>
        <comment>number of audio tracks, then their list</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 subtitle: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n subtitles: %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>cover picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 chapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n chapters</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>no video or audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · </source>
        <comment>between the parts of a source&apos;s summary</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StreamMapping</name>
    <message>
        <source>The %1 holds no video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 holds no audio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 video as it is: choose a video codec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 audio as it is: choose an audio codec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 will hold 1 of %2 videos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 will hold 1 of %2 audio tracks: the source&apos;s default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 will hold 1 of %2 audio tracks: %3, the source&apos;s default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 will not hold the cover picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 will not hold the subtitle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 will hold none of the %2 subtitles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 will hold %2 of %3 subtitles: picture subtitles do not fit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 will hold %2 of %3 subtitles: text subtitles do not fit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 will not hold the chapters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Media Files (%1)</source>
        <translation>File multimediali (%1)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
</context>
</TS>
