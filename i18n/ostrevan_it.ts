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
        <source>Quillrun not found.</source>
        <translation>Quillrun non trovato.</translation>
    </message>
    <message>
        <source>Conversion done</source>
        <translation>Conversione completata</translation>
    </message>
    <message>
        <source>The conversion completed successfully.</source>
        <translation>La conversione è stata completata correttamente.</translation>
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
