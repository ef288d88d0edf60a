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
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversione in corso</translation>
    </message>
    <message>
        <source>Done · %1</source>
        <translation>Fatto · %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Fermato</translation>
    </message>
    <message numerus="yes">
        <source>All %n files: %1</source>
        <translation>
            <numerusform>%n file: %1</numerusform>
            <numerusform>Tutti i %n file: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files: %2</source>
        <translation>
            <numerusform>%1 file su %n: %2</numerusform>
            <numerusform>%1 file su %n: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more file loses other streams.</source>
        <translation>1 altro file perde flussi diversi.</translation>
    </message>
    <message numerus="yes">
        <source>%n more files lose other streams.</source>
        <translation>
            <numerusform>%n altro file perde flussi diversi.</numerusform>
            <numerusform>Altri %n file perdono flussi diversi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>A converting row of a paused list, with how far it has come (&quot;Paused · 42 %&quot;).</extracomment>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>In pausa · %1</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>A row whose file was made.</extracomment>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>A row whose file could not be made.</extracomment>
        <translation>Non riuscito</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <extracomment>The head of a list: how many files, then their length and size (&quot;40 files · 1:02:13 · 1.2 GB&quot;).</extracomment>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n file</numerusform>
        </translation>
    </message>
    <message>
        <source>About %1 in all</source>
        <translation>Circa %1 in tutto</translation>
    </message>
    <message>
        <source>About %1 for %2 of %3 files</source>
        <extracomment>Some files of a list can be sized before converting, others not: &quot;About 120 MB for 12 of 40 files&quot;.</extracomment>
        <translation>Circa %1 per %2 file su %3</translation>
    </message>
    <message>
        <source>longest %1</source>
        <extracomment>The length of the longest file of a list.</extracomment>
        <translation>il più lungo %1</translation>
    </message>
</context>
<context>
    <name>BatchStore</name>
    <message>
        <source>The saved list (%1) could not be read: %2. It was left where it is.</source>
        <translation>Impossibile leggere l’elenco salvato (%1): %2. È stato lasciato dov’è.</translation>
    </message>
    <message>
        <source>The saved list could not be read (%1). It was kept as %2.</source>
        <translation>Impossibile leggere l’elenco salvato (%1). È stato conservato come %2.</translation>
    </message>
    <message>
        <source>The saved list (%1) could not be opened: %2.</source>
        <translation>Impossibile aprire l’elenco salvato (%1): %2.</translation>
    </message>
</context>
<context>
    <name>ChoiceCheck</name>
    <message>
        <source>Nothing is encoded: Same as source copies as it is.</source>
        <translation>Non viene codificato nulla: «Come l’originale» copia tutto così com’è.</translation>
    </message>
    <message>
        <source>%1 has no quality levels.</source>
        <translation>%1 non ha livelli di qualità.</translation>
    </message>
    <message>
        <source>No video is written.</source>
        <translation>Non viene scritto alcun video.</translation>
    </message>
    <message>
        <source>Same as source copies the picture as it is: its size cannot change.</source>
        <translation>«Come l’originale» copia l’immagine così com’è: la sua dimensione non può cambiare.</translation>
    </message>
    <message>
        <source>The part starts at %1, the nearest keyframe.</source>
        <translation>La parte inizia a %1, il fotogramma chiave più vicino.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Write the size limit in MB, such as 25 or 8.5.</source>
        <translation>Scrivi il limite di dimensione in MB, ad esempio 25 o 8,5.</translation>
    </message>
    <message>
        <source>%1 cannot be held to a size.</source>
        <translation>%1 non può essere limitato a una dimensione.</translation>
    </message>
    <message>
        <source>A size limit needs the video encoded: choose a video codec.</source>
        <translation>Un limite di dimensione richiede di codificare il video: scegli un codec video.</translation>
    </message>
    <message>
        <source>The source has no video to hold to a size.</source>
        <translation>La sorgente non ha video da limitare a una dimensione.</translation>
    </message>
    <message>
        <source>The source&apos;s length is unknown, so it cannot be held to a size.</source>
        <translation>La durata della sorgente è sconosciuta, quindi non può essere limitata a una dimensione.</translation>
    </message>
    <message>
        <source>The audio&apos;s size is not known before converting: choose an audio codec.</source>
        <translation>La dimensione dell’audio non è nota prima della conversione: scegli un codec audio.</translation>
    </message>
    <message>
        <source>Too small for this file: at least %1.</source>
        <translation>Troppo piccolo per questo file: almeno %1.</translation>
    </message>
    <message>
        <source>The copy starts at %1 with damaged pictures. Choose a video codec.</source>
        <translation>La copia inizia a %1 con immagini danneggiate. Scegli un codec video.</translation>
    </message>
</context>
<context>
    <name>ChoicesPanel</name>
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
        <source>Quality:</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Picture size:</source>
        <translation>Risoluzione:</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Dimensione dell’immagine</translation>
    </message>
    <message>
        <source>Part:</source>
        <translation>Parte:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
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
        <translation>%1 è pronto.</translation>
    </message>
    <message>
        <source>Quillrun ended before the conversion was complete.</source>
        <translation>Quillrun è terminato prima che la conversione fosse completata.</translation>
    </message>
    <message>
        <source>Quillrun not found.</source>
        <translation>Quillrun non trovato.</translation>
    </message>
    <message>
        <source>The size limit is too small for this file.</source>
        <translation>Il limite di dimensione è troppo piccolo per questo file.</translation>
    </message>
</context>
<context>
    <name>DesktopSession</name>
    <message>
        <source>Converting a file</source>
        <translation>Conversione di un file</translation>
    </message>
    <message>
        <source>Show Ostrevan</source>
        <translation>Mostra Ostrevan</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Show output</source>
        <translation>Mostra l’output</translation>
    </message>
</context>
<context>
    <name>FailureExplanation</name>
    <message>
        <source>The source file %1 was not found. It may have been moved or deleted; choose it again.</source>
        <translation>Il file di origine %1 non è stato trovato. Potrebbe essere stato spostato o eliminato; sceglilo di nuovo.</translation>
    </message>
    <message>
        <source>You may not read the source file %1. Choose a file you may read, or change its permissions.</source>
        <translation>Non hai il permesso di leggere il file di origine %1. Scegli un file che puoi leggere, oppure cambiane i permessi.</translation>
    </message>
    <message>
        <source>%1 is not a video or sound file that can be converted, or it is damaged. Choose another source.</source>
        <translation>%1 non è un file video o audio convertibile, oppure è danneggiato. Scegli un’altra origine.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose another folder for the converted file.</source>
        <translation>La cartella %1 non esiste. Scegli un’altra cartella per il file convertito.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1. Choose another folder for the converted file.</source>
        <translation>Non hai il permesso di scrivere nella cartella %1. Scegli un’altra cartella per il file convertito.</translation>
    </message>
    <message>
        <source>The folder %1 is on a read-only disk. Choose another folder for the converted file.</source>
        <translation>La cartella %1 si trova su un disco di sola lettura. Scegli un’altra cartella per il file convertito.</translation>
    </message>
    <message>
        <source>The disk is full: %1 could not be written. Free some space, or choose a folder on another disk.</source>
        <translation>Il disco è pieno: impossibile scrivere %1. Libera spazio, oppure scegli una cartella su un altro disco.</translation>
    </message>
    <message>
        <source>The destination %1 has no extension to tell its format. Choose a container from the list, such as .mkv.</source>
        <translation>La destinazione %1 non ha un’estensione che ne indichi il formato. Scegli un contenitore dall’elenco, ad esempio .mkv.</translation>
    </message>
    <message>
        <source>The converter does not know the %1 format. Choose a container from the list, such as .mkv.</source>
        <translation>Il convertitore non conosce il formato %1. Scegli un contenitore dall’elenco, ad esempio .mkv.</translation>
    </message>
    <message>
        <source>The converter, Quillrun, could not be started. Reinstall Ostrevan to put it back.</source>
        <translation>Impossibile avviare il convertitore, Quillrun. Reinstalla Ostrevan per ripristinarlo.</translation>
    </message>
    <message>
        <source>The converter, Quillrun, crashed again and again while converting %1. Try once more; if it keeps crashing, the source may be damaged.</source>
        <translation>Il convertitore, Quillrun, si è bloccato più volte durante la conversione di %1. Riprova; se continua a bloccarsi, l’origine potrebbe essere danneggiata.</translation>
    </message>
    <message>
        <source>The converter stopped with an error while converting %1. Its output may say why.</source>
        <translation>Il convertitore si è fermato con un errore durante la conversione di %1. Il suo output potrebbe indicarne il motivo.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold the source&apos;s video as it is. Choose a video codec, or the %2 container.</source>
        <translation>Il formato %1 non può contenere il video dell’origine così com’è. Scegli un codec video, oppure il contenitore %2.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold the source&apos;s audio as it is. Choose an audio codec, or the %2 container.</source>
        <translation>Il formato %1 non può contenere l’audio dell’origine così com’è. Scegli un codec audio, oppure il contenitore %2.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold the source&apos;s streams as they are. Choose other codecs, or the %2 container.</source>
        <translation>Il formato %1 non può contenere i flussi dell’origine così come sono. Scegli altri codec, oppure il contenitore %2.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold %2 video or %3 audio.</source>
        <translation>Il formato %1 non può contenere né video %2 né audio %3.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold %2 video.</source>
        <translation>Il formato %1 non può contenere video %2.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold %2 audio.</source>
        <translation>Il formato %1 non può contenere audio %2.</translation>
    </message>
    <message>
        <source>None for video</source>
        <translation>«Nessuno» per il video</translation>
    </message>
    <message>
        <source>None for audio</source>
        <translation>«Nessuno» per l’audio</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Choose %1, or the %2 container.</source>
        <translation>Scegli %1, oppure il contenitore %2.</translation>
    </message>
    <message>
        <source>Choose %1.</source>
        <translation>Scegli %1.</translation>
    </message>
    <message>
        <source>Choose the %1 container.</source>
        <translation>Scegli il contenitore %1.</translation>
    </message>
    <message>
        <source>Video and audio are both set to None, so there is nothing to write. Choose a codec for either.</source>
        <translation>Video e audio sono entrambi impostati su «Nessuno», quindi non c’è nulla da scrivere. Scegli un codec per almeno uno dei due.</translation>
    </message>
    <message>
        <source>The %1 format holds no video, and audio is set to None. Choose an audio codec, or the %2 container.</source>
        <translation>Il formato %1 non contiene video e l’audio è impostato su «Nessuno». Scegli un codec audio, oppure il contenitore %2.</translation>
    </message>
    <message>
        <source>The %1 format holds no audio, and video is set to None. Choose a video codec, or the %2 container.</source>
        <translation>Il formato %1 non contiene audio e il video è impostato su «Nessuno». Scegli un codec video, oppure il contenitore %2.</translation>
    </message>
    <message>
        <source>The source %1 has no video, and audio is set to None. Choose an audio codec.</source>
        <translation>L’origine %1 non ha video e l’audio è impostato su «Nessuno». Scegli un codec audio.</translation>
    </message>
    <message>
        <source>The source %1 has no audio, and video is set to None. Choose a video codec.</source>
        <translation>L’origine %1 non ha audio e il video è impostato su «Nessuno». Scegli un codec video.</translation>
    </message>
    <message>
        <source>The source %1 has no video or audio to write to %2. Choose another source.</source>
        <translation>L’origine %1 non ha né video né audio da scrivere in %2. Scegli un’altra origine.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a file or folder named in a sentence</comment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 came out larger than the size limit, so it was not kept. Choose a larger limit or a smaller picture size.</source>
        <translation>%1 è risultato più grande del limite di dimensione, quindi non è stato tenuto. Scegli un limite più alto o una dimensione dell’immagine più piccola.</translation>
    </message>
</context>
<context>
    <name>FileFields</name>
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
        <source>Output folder:</source>
        <translation>Salva in:</translation>
    </message>
    <message>
        <source>Destination File:</source>
        <translation>Destinazione:</translation>
    </message>
    <message>
        <source>Beside each source</source>
        <translation>Accanto a ogni origine</translation>
    </message>
    <message>
        <source>Enter destination file name</source>
        <translation>Nome del file di destinazione</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Destination file</source>
        <translation>File di destinazione</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>Scegli la cartella di destinazione</translation>
    </message>
    <message>
        <source>Browse for the destination file</source>
        <translation>Scegli il file di destinazione</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Show output</source>
        <translation>Mostra output</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>FolderDlg</name>
    <message>
        <source>Choose the destination folder</source>
        <translation>Scegli la cartella di destinazione</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>English</source>
        <translation>inglese</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>tedesco</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>spagnolo</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>italiano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>portoghese</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>russo</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>cinese</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>giapponese</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>coreano</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>arabo</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>hindi</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>olandese</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>svedese</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>danese</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>finlandese</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>polacco</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>ceco</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>ungherese</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>greco</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>turco</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>ebraico</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>ucraino</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>rumeno</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>catalano</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>thailandese</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>vietnamita</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>indonesiano</translation>
    </message>
</context>
<context>
    <name>ListKeeping</name>
    <message>
        <source>List not restored</source>
        <translation>Elenco non ripristinato</translation>
    </message>
</context>
<context>
    <name>ListPanel</name>
    <message numerus="yes">
        <source>%n left out, not media</source>
        <extracomment>Files of a folder that are not media and were not added.</extracomment>
        <translation>
            <numerusform>%n escluso, non multimediale</numerusform>
            <numerusform>%n esclusi, non multimediali</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The column that says what a file holds: its length, its video and audio.</extracomment>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The column with the new file&apos;s size, or why it could not be made.</extracomment>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Writes %1 · video: %2 · audio: %3</source>
        <extracomment>What every file of a list is written as: &quot;Writes .mkv · video: H.264 · audio: AAC&quot;.</extracomment>
        <translation>Scrive %1 · video: %2 · audio: %3</translation>
    </message>
</context>
<context>
    <name>ListSummary</name>
    <message>
        <source>None converted</source>
        <extracomment>Not one file of a list&apos;s run was converted.</extracomment>
        <translation>Nessuno convertito</translation>
    </message>
    <message numerus="yes">
        <source>All %n converted</source>
        <extracomment>Every file of a list&apos;s run was converted (&quot;All 40 converted&quot;).</extracomment>
        <translation>
            <numerusform>%n convertito</numerusform>
            <numerusform>Tutti i %n convertiti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n converted</source>
        <extracomment>Files converted of a list&apos;s run (&quot;38 of 40 converted&quot;).</extracomment>
        <translation>
            <numerusform>%1 di %n convertito</numerusform>
            <numerusform>%1 di %n convertiti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>After the failed files named one by one: how many more failed.</extracomment>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 failed</source>
        <extracomment>A failed file of a list, named; or named, then why it failed.</extracomment>
        <translation>%1: conversione non riuscita</translation>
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
        <translation>In pausa · %1 % · %2</translation>
    </message>
</context>
<context>
    <name>OpenFileDlg</name>
    <message>
        <source>Media Files (%1)</source>
        <translation>File multimediali (%1)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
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
        <translation>A capo automatico</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copia tutto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>PartTimes</name>
    <message>
        <source>&quot;%1&quot; is not a time: write it as h:mm:ss, m:ss or seconds.</source>
        <translation>«%1» non è un tempo: scrivilo come h:mm:ss, m:ss o in secondi.</translation>
    </message>
    <message>
        <source>The part ends before it starts: From must come before To.</source>
        <translation>La parte finisce prima di iniziare: «Da» deve venire prima di «A».</translation>
    </message>
    <message>
        <source>The source&apos;s length is unknown, so no part of it can be cut.</source>
        <translation>La durata della sorgente è sconosciuta, quindi non se ne può tagliare una parte.</translation>
    </message>
    <message>
        <source>The source is only %1 long: From is past its end.</source>
        <translation>La sorgente dura solo %1: «Da» è oltre la sua fine.</translation>
    </message>
    <message>
        <source>The source is only %1 long: the part runs to its end.</source>
        <translation>La sorgente dura solo %1: la parte arriva fino alla fine.</translation>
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
    <name>QualityList</name>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Ridotta</translation>
    </message>
    <message>
        <source>Size limit</source>
        <translation>Limite di dimensione</translation>
    </message>
</context>
<context>
    <name>RunButtons</name>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Go on with the list</source>
        <translation>Continua l’elenco</translation>
    </message>
    <message>
        <source>Pause the list</source>
        <translation>Metti in pausa l’elenco</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>The specified source file doesn&apos;t exists.</source>
        <translation>Il file di origine indicato non esiste.</translation>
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
        <translation>Fermato</translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <extracomment>A list&apos;s run on the progress bar: files that have ended (converted or failed) of the run&apos;s files, then its percent (&quot;3 of 12 · 42 %&quot;).</extracomment>
        <translation>%1 su %2 · %3</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <extracomment>A paused list&apos;s run on the progress bar (&quot;Paused · 3 of 12 · 42 %&quot;).</extracomment>
        <translation>In pausa · %1</translation>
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
        <translation>Circa %1</translation>
    </message>
    <message>
        <source>Size not known before converting</source>
        <translation>Dimensione non nota prima della conversione</translation>
    </message>
    <message>
        <source>At most %1</source>
        <translation>Al massimo %1</translation>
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
        <translation>Limite di dimensione in MB</translation>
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
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>This file does not exist.</source>
        <translation>Questo file non esiste.</translation>
    </message>
    <message>
        <source>Quillrun cannot read this file: it is not a video or audio file it knows.</source>
        <translation>Quillrun non può leggere questo file: non è un file video o audio che conosce.</translation>
    </message>
    <message>
        <source>This file may not be read (permission denied).</source>
        <translation>Questo file non può essere letto (permesso negato).</translation>
    </message>
    <message>
        <source>Quillrun not found.</source>
        <translation>Quillrun non trovato.</translation>
    </message>
    <message>
        <source>Quillrun took too long to read this file.</source>
        <translation>Quillrun ha impiegato troppo tempo a leggere questo file.</translation>
    </message>
    <message>
        <source>Quillrun cannot read this file.</source>
        <translation>Quillrun non può leggere questo file.</translation>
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
            <numerusform>%n traccia audio: %1</numerusform>
            <numerusform>%n tracce audio: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>1 subtitle: %1</source>
        <translation>1 sottotitolo: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitles: %1</source>
        <translation>
            <numerusform>%n sottotitolo: %1</numerusform>
            <numerusform>%n sottotitoli: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>cover picture</source>
        <translation>immagine di copertina</translation>
    </message>
    <message>
        <source>1 chapter</source>
        <translation>1 capitolo</translation>
    </message>
    <message numerus="yes">
        <source>%n chapters</source>
        <translation>
            <numerusform>%n capitolo</numerusform>
            <numerusform>%n capitoli</numerusform>
        </translation>
    </message>
    <message>
        <source>no video or audio</source>
        <translation>né video né audio</translation>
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
        <translation>Punto di partenza:</translation>
    </message>
    <message>
        <source>Starting point</source>
        <translation>Punto di partenza</translation>
    </message>
</context>
<context>
    <name>StartingPoints</name>
    <message>
        <source>Web and phones</source>
        <translation>Web e telefoni</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Più piccolo</translation>
    </message>
    <message>
        <source>Keep everything</source>
        <translation>Conserva tutto</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Animated picture</source>
        <translation>Immagine animata</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
</context>
<context>
    <name>StreamCheck</name>
    <message>
        <source>The %1 holds no video. Choose None for video, or the %2 container.</source>
        <translation>Un file %1 non contiene video. Scegli «Nessuno» per il video, oppure il contenitore %2.</translation>
    </message>
    <message>
        <source>The %1 holds no audio. Choose None for audio, or the %2 container.</source>
        <translation>Un file %1 non contiene audio. Scegli «Nessuno» per l’audio, oppure il contenitore %2.</translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 video as it is. Choose a video codec, or the %3 container.</source>
        <translation>Un file %1 non può contenere il video %2 dell’origine così com’è. Scegli un codec video, oppure il contenitore %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 audio as it is. Choose an audio codec, or the %3 container.</source>
        <translation>Un file %1 non può contenere l’audio %2 dell’origine così com’è. Scegli un codec audio, oppure il contenitore %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2 video. Choose another video codec, or the %3 container.</source>
        <translation>Un file %1 non può contenere video %2. Scegli un altro codec video, oppure il contenitore %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2 audio. Choose another audio codec, or the %3 container.</source>
        <translation>Un file %1 non può contenere audio %2. Scegli un altro codec audio, oppure il contenitore %3.</translation>
    </message>
    <message>
        <source>The converted file lacked the source&apos;s video. Choose another video codec or container.</source>
        <translation>Al file convertito mancava il video dell’origine. Scegli un altro codec video o un altro contenitore.</translation>
    </message>
    <message>
        <source>The converted file lacked the source&apos;s audio. Choose another audio codec or container.</source>
        <translation>Al file convertito mancava l’audio dell’origine. Scegli un altro codec audio o un altro contenitore.</translation>
    </message>
    <message>
        <source>The converted file lacked some of the tracks it was to hold. The tool&apos;s output may say why.</source>
        <translation>Al file convertito mancavano alcune delle tracce che doveva contenere. L’output dello strumento può dirne il motivo.</translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 video as it is. Choose None for video, or the %3 container.</source>
        <translation>Un file %1 non può contenere il video %2 dell’origine così com’è. Scegli «Nessuno» per il video, oppure il contenitore %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 audio as it is. Choose None for audio, or the %3 container.</source>
        <translation>Un file %1 non può contenere l’audio %2 dell’origine così com’è. Scegli «Nessuno» per l’audio, oppure il contenitore %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2 video. Choose None for video, or the %3 container.</source>
        <translation>Un file %1 non può contenere video %2. Scegli «Nessuno» per il video, oppure il contenitore %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2 audio. Choose None for audio, or the %3 container.</source>
        <translation>Un file %1 non può contenere audio %2. Scegli «Nessuno» per l’audio, oppure il contenitore %3.</translation>
    </message>
</context>
<context>
    <name>StreamMapping</name>
    <message>
        <source>The %1 will hold 1 of %2 videos.</source>
        <translation>Il file %1 conterrà 1 video su %2.</translation>
    </message>
    <message>
        <source>The %1 will hold 1 of %2 audio tracks: the source&apos;s default.</source>
        <translation>Il file %1 conterrà 1 traccia audio su %2: quella predefinita dell’origine.</translation>
    </message>
    <message>
        <source>The %1 will hold 1 of %2 audio tracks: %3, the source&apos;s default.</source>
        <translation>Il file %1 conterrà 1 traccia audio su %2: %3, quella predefinita dell’origine.</translation>
    </message>
    <message>
        <source>The %1 will not hold the cover picture.</source>
        <translation>Il file %1 non conterrà l’immagine di copertina.</translation>
    </message>
    <message>
        <source>The %1 will not hold the subtitle.</source>
        <translation>Il file %1 non conterrà il sottotitolo.</translation>
    </message>
    <message>
        <source>The %1 will hold none of the %2 subtitles.</source>
        <translation>Il file %1 non conterrà nessuno dei %2 sottotitoli.</translation>
    </message>
    <message>
        <source>The %1 will hold %2 of %3 subtitles: picture subtitles do not fit.</source>
        <translation>Il file %1 conterrà %2 sottotitoli su %3: i sottotitoli a immagine non sono supportati.</translation>
    </message>
    <message>
        <source>The %1 will hold %2 of %3 subtitles: text subtitles do not fit.</source>
        <translation>Il file %1 conterrà %2 sottotitoli su %3: i sottotitoli di testo non sono supportati.</translation>
    </message>
    <message>
        <source>The %1 will not hold the chapters.</source>
        <translation>Il file %1 non conterrà i capitoli.</translation>
    </message>
    <message numerus="yes">
        <source>The %1 holds %n streams in all: it will hold %2 of %3 videos.</source>
        <translation>
            <numerusform>Un file %1 contiene %n flusso in tutto: conterrà %2 dei %3 video.</numerusform>
            <numerusform>Un file %1 contiene %n flussi in tutto: conterrà %2 dei %3 video.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 holds %n streams in all: it will hold %2 of %3 audio tracks.</source>
        <translation>
            <numerusform>Un file %1 contiene %n flusso in tutto: conterrà %2 delle %3 tracce audio.</numerusform>
            <numerusform>Un file %1 contiene %n flussi in tutto: conterrà %2 delle %3 tracce audio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 holds %n streams in all: it will hold %2 of %3 subtitles.</source>
        <translation>
            <numerusform>Un file %1 contiene %n flusso in tutto: conterrà %2 dei %3 sottotitoli.</numerusform>
            <numerusform>Un file %1 contiene %n flussi in tutto: conterrà %2 dei %3 sottotitoli.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Files not converted</source>
        <translation>File non convertiti</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not converted yet will be offered at the next start.</source>
        <translation>
            <numerusform>%n file non ancora convertito sarà proposto al prossimo avvio.</numerusform>
            <numerusform>%n file non ancora convertiti saranno proposti al prossimo avvio.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unfinished list</source>
        <translation>Elenco incompiuto</translation>
    </message>
    <message numerus="yes">
        <source>The last session left %n file(s) not converted.</source>
        <translation>
            <numerusform>L’ultima sessione ha lasciato %n file non convertito.</numerusform>
            <numerusform>L’ultima sessione ha lasciato %n file non convertiti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>List not saved</source>
        <translation>Elenco non salvato</translation>
    </message>
    <message>
        <source>The files not converted could not be saved for the next start:
%1

Close anyway and lose them?</source>
        <translation>Non è stato possibile salvare i file non convertiti per il prossimo avvio:
%1

Chiudere comunque e perderli?</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Chiudi comunque</translation>
    </message>
</context>
</TS>
