<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AlertDlg</name>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Show the tool&apos;s output</source>
        <translation>Ausgabe des Konverters anzeigen</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>The connection could not be established.</source>
        <translation>Die Verbindung konnte nicht hergestellt werden.</translation>
    </message>
</context>
<context>
    <name>BatchModel</name>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Wird konvertiert</translation>
    </message>
    <message>
        <source>Done · %1</source>
        <translation>Fertig · %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message numerus="yes">
        <source>All %n files: %1</source>
        <translation>
            <numerusform>%n Datei: %1</numerusform>
            <numerusform>Alle %n Dateien: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files: %2</source>
        <translation>
            <numerusform>%1 von %n Datei: %2</numerusform>
            <numerusform>%1 von %n Dateien: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more file loses other streams.</source>
        <translation>1 weitere Datei verliert andere Datenströme.</translation>
    </message>
    <message numerus="yes">
        <source>%n more files lose other streams.</source>
        <translation>
            <numerusform>%n weitere Datei verliert andere Datenströme.</numerusform>
            <numerusform>%n weitere Dateien verlieren andere Datenströme.</numerusform>
        </translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>A converting row of a paused list, with how far it has come (&quot;Paused · 42 %&quot;).</extracomment>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>Pausiert · %1</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>A row whose file was made.</extracomment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>A row whose file could not be made.</extracomment>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <extracomment>The head of a list: how many files, then their length and size (&quot;40 files · 1:02:13 · 1.2 GB&quot;).</extracomment>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>About %1 in all</source>
        <translation>Etwa %1 insgesamt</translation>
    </message>
    <message>
        <source>About %1 for %2 of %3 files</source>
        <extracomment>Some files of a list can be sized before converting, others not: &quot;About 120 MB for 12 of 40 files&quot;.</extracomment>
        <translation>Etwa %1 für %2 von %3 Dateien</translation>
    </message>
    <message>
        <source>longest %1</source>
        <extracomment>The length of the longest file of a list.</extracomment>
        <translation>längste Datei %1</translation>
    </message>
</context>
<context>
    <name>BatchStore</name>
    <message>
        <source>The saved list (%1) could not be read: %2. It was left where it is.</source>
        <translation>Die gespeicherte Liste (%1) konnte nicht gelesen werden: %2. Sie wurde an ihrem Ort belassen.</translation>
    </message>
    <message>
        <source>The saved list could not be read (%1). It was kept as %2.</source>
        <translation>Die gespeicherte Liste konnte nicht gelesen werden (%1). Sie wurde als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The saved list (%1) could not be opened: %2.</source>
        <translation>Die gespeicherte Liste (%1) konnte nicht geöffnet werden: %2.</translation>
    </message>
</context>
<context>
    <name>ChoiceCheck</name>
    <message>
        <source>Nothing is encoded: Same as source copies as it is.</source>
        <translation>Es wird nichts neu kodiert: „Wie Quelle“ übernimmt alles unverändert.</translation>
    </message>
    <message>
        <source>%1 has no quality levels.</source>
        <translation>%1 hat keine Qualitätsstufen.</translation>
    </message>
    <message>
        <source>No video is written.</source>
        <translation>Es wird kein Video geschrieben.</translation>
    </message>
    <message>
        <source>Same as source copies the picture as it is: its size cannot change.</source>
        <translation>„Wie Quelle“ übernimmt das Bild unverändert: Seine Größe lässt sich nicht ändern.</translation>
    </message>
    <message>
        <source>The part starts at %1, the nearest keyframe.</source>
        <translation>Der Abschnitt beginnt bei %1, dem nächstgelegenen Schlüsselbild.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Write the size limit in MB, such as 25 or 8.5.</source>
        <translation>Geben Sie das Größenlimit in MB an, etwa 25 oder 8,5.</translation>
    </message>
    <message>
        <source>%1 cannot be held to a size.</source>
        <translation>%1 lässt sich nicht auf eine Größe begrenzen.</translation>
    </message>
    <message>
        <source>A size limit needs the video encoded: choose a video codec.</source>
        <translation>Ein Größenlimit verlangt, dass das Video kodiert wird: Wählen Sie einen Videocodec.</translation>
    </message>
    <message>
        <source>The source has no video to hold to a size.</source>
        <translation>Die Quelle hat kein Video, das sich auf eine Größe begrenzen ließe.</translation>
    </message>
    <message>
        <source>The source&apos;s length is unknown, so it cannot be held to a size.</source>
        <translation>Die Länge der Quelle ist unbekannt, daher lässt sie sich nicht auf eine Größe begrenzen.</translation>
    </message>
    <message>
        <source>The audio&apos;s size is not known before converting: choose an audio codec.</source>
        <translation>Die Größe des Tons ist vor dem Umwandeln nicht bekannt: Wählen Sie einen Audiocodec.</translation>
    </message>
    <message>
        <source>Too small for this file: at least %1.</source>
        <translation>Zu klein für diese Datei: mindestens %1.</translation>
    </message>
    <message>
        <source>The copy starts at %1 with damaged pictures. Choose a video codec.</source>
        <translation>Die Kopie beginnt bei %1 mit beschädigten Bildern. Wählen Sie einen Video-Codec.</translation>
    </message>
</context>
<context>
    <name>ChoicesPanel</name>
    <message>
        <source>Container:</source>
        <translation>Container:</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>Video codec:</source>
        <translation>Video-Codec:</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Video-Codec</translation>
    </message>
    <message>
        <source>Audio codec:</source>
        <translation>Audio-Codec:</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Audio-Codec</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Picture size:</source>
        <translation>Bildgröße:</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>Part:</source>
        <translation>Abschnitt:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
</context>
<context>
    <name>CodecList</name>
    <message>
        <source>Same as source</source>
        <translation>Wie Quelle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
</context>
<context>
    <name>CodecNote</name>
    <message>
        <source>Cannot go into %1</source>
        <translation>Nicht in %1 möglich</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The file to convert.</source>
        <translation>Die zu konvertierende Datei.</translation>
    </message>
</context>
<context>
    <name>ConversionController</name>
    <message>
        <source>Conversion failed</source>
        <translation>Konvertierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>The destination is the same file as the source. Choose another destination.</source>
        <translation>Das Ziel ist dieselbe Datei wie die Quelle. Wählen Sie ein anderes Ziel.</translation>
    </message>
    <message>
        <source>Conversion done</source>
        <translation>Konvertierung abgeschlossen</translation>
    </message>
    <message>
        <source>The conversion completed successfully.</source>
        <translation>Die Konvertierung wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 ist fertig.</translation>
    </message>
    <message>
        <source>Quillrun ended before the conversion was complete.</source>
        <translation>Quillrun wurde beendet, bevor die Konvertierung abgeschlossen war.</translation>
    </message>
    <message>
        <source>Quillrun not found.</source>
        <translation>Quillrun wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The size limit is too small for this file.</source>
        <translation>Das Größenlimit ist für diese Datei zu klein.</translation>
    </message>
</context>
<context>
    <name>DesktopSession</name>
    <message>
        <source>Converting a file</source>
        <translation>Eine Datei wird konvertiert</translation>
    </message>
    <message>
        <source>Show Ostrevan</source>
        <translation>Ostrevan anzeigen</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Show output</source>
        <translation>Ausgabe anzeigen</translation>
    </message>
</context>
<context>
    <name>FailureExplanation</name>
    <message>
        <source>The source file %1 was not found. It may have been moved or deleted; choose it again.</source>
        <translation>Die Quelldatei %1 wurde nicht gefunden. Vielleicht wurde sie verschoben oder gelöscht; wählen Sie sie erneut aus.</translation>
    </message>
    <message>
        <source>You may not read the source file %1. Choose a file you may read, or change its permissions.</source>
        <translation>Sie dürfen die Quelldatei %1 nicht lesen. Wählen Sie eine Datei, die Sie lesen dürfen, oder ändern Sie ihre Berechtigungen.</translation>
    </message>
    <message>
        <source>%1 is not a video or sound file that can be converted, or it is damaged. Choose another source.</source>
        <translation>%1 ist keine konvertierbare Video- oder Audiodatei, oder sie ist beschädigt. Wählen Sie eine andere Quelle.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose another folder for the converted file.</source>
        <translation>Der Ordner %1 existiert nicht. Wählen Sie einen anderen Ordner für die konvertierte Datei.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1. Choose another folder for the converted file.</source>
        <translation>Sie dürfen nicht in den Ordner %1 schreiben. Wählen Sie einen anderen Ordner für die konvertierte Datei.</translation>
    </message>
    <message>
        <source>The folder %1 is on a read-only disk. Choose another folder for the converted file.</source>
        <translation>Der Ordner %1 liegt auf einem schreibgeschützten Datenträger. Wählen Sie einen anderen Ordner für die konvertierte Datei.</translation>
    </message>
    <message>
        <source>The disk is full: %1 could not be written. Free some space, or choose a folder on another disk.</source>
        <translation>Der Datenträger ist voll: %1 konnte nicht geschrieben werden. Geben Sie Speicherplatz frei oder wählen Sie einen Ordner auf einem anderen Datenträger.</translation>
    </message>
    <message>
        <source>The destination %1 has no extension to tell its format. Choose a container from the list, such as .mkv.</source>
        <translation>Das Ziel %1 hat keine Dateiendung, die sein Format angibt. Wählen Sie einen Container aus der Liste, etwa .mkv.</translation>
    </message>
    <message>
        <source>The converter does not know the %1 format. Choose a container from the list, such as .mkv.</source>
        <translation>Der Konverter kennt das Format %1 nicht. Wählen Sie einen Container aus der Liste, etwa .mkv.</translation>
    </message>
    <message>
        <source>The converter, Quillrun, could not be started. Reinstall Ostrevan to put it back.</source>
        <translation>Der Konverter Quillrun konnte nicht gestartet werden. Installieren Sie Ostrevan neu, um ihn wiederherzustellen.</translation>
    </message>
    <message>
        <source>The converter, Quillrun, crashed again and again while converting %1. Try once more; if it keeps crashing, the source may be damaged.</source>
        <translation>Der Konverter Quillrun ist beim Konvertieren von %1 wiederholt abgestürzt. Versuchen Sie es noch einmal; stürzt er weiterhin ab, ist die Quelle möglicherweise beschädigt.</translation>
    </message>
    <message>
        <source>The converter stopped with an error while converting %1. Its output may say why.</source>
        <translation>Der Konverter hat beim Konvertieren von %1 mit einem Fehler angehalten. Seine Ausgabe nennt vielleicht den Grund.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold the source&apos;s video as it is. Choose a video codec, or the %2 container.</source>
        <translation>Das Format %1 kann das Video der Quelle nicht unverändert aufnehmen. Wählen Sie einen Video-Codec oder den Container %2.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold the source&apos;s audio as it is. Choose an audio codec, or the %2 container.</source>
        <translation>Das Format %1 kann den Ton der Quelle nicht unverändert aufnehmen. Wählen Sie einen Audio-Codec oder den Container %2.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold the source&apos;s streams as they are. Choose other codecs, or the %2 container.</source>
        <translation>Das Format %1 kann die Datenströme der Quelle nicht unverändert aufnehmen. Wählen Sie andere Codecs oder den Container %2.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold %2 video or %3 audio.</source>
        <translation>Das Format %1 kann weder %2-Video noch %3-Audio aufnehmen.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold %2 video.</source>
        <translation>Das Format %1 kann kein %2-Video aufnehmen.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold %2 audio.</source>
        <translation>Das Format %1 kann kein %2-Audio aufnehmen.</translation>
    </message>
    <message>
        <source>None for video</source>
        <translation>„Keiner“ für Video</translation>
    </message>
    <message>
        <source>None for audio</source>
        <translation>„Keiner“ für Audio</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Choose %1, or the %2 container.</source>
        <translation>Wählen Sie %1 oder den Container %2.</translation>
    </message>
    <message>
        <source>Choose %1.</source>
        <translation>Wählen Sie %1.</translation>
    </message>
    <message>
        <source>Choose the %1 container.</source>
        <translation>Wählen Sie den Container %1.</translation>
    </message>
    <message>
        <source>Video and audio are both set to None, so there is nothing to write. Choose a codec for either.</source>
        <translation>Video und Audio stehen beide auf „Keiner“, daher gibt es nichts zu schreiben. Wählen Sie für eines davon einen Codec.</translation>
    </message>
    <message>
        <source>The %1 format holds no video, and audio is set to None. Choose an audio codec, or the %2 container.</source>
        <translation>Das Format %1 nimmt kein Video auf, und Audio steht auf „Keiner“. Wählen Sie einen Audio-Codec oder den Container %2.</translation>
    </message>
    <message>
        <source>The %1 format holds no audio, and video is set to None. Choose a video codec, or the %2 container.</source>
        <translation>Das Format %1 nimmt kein Audio auf, und Video steht auf „Keiner“. Wählen Sie einen Video-Codec oder den Container %2.</translation>
    </message>
    <message>
        <source>The source %1 has no video, and audio is set to None. Choose an audio codec.</source>
        <translation>Die Quelle %1 enthält kein Video, und Audio steht auf „Keiner“. Wählen Sie einen Audio-Codec.</translation>
    </message>
    <message>
        <source>The source %1 has no audio, and video is set to None. Choose a video codec.</source>
        <translation>Die Quelle %1 enthält kein Audio, und Video steht auf „Keiner“. Wählen Sie einen Video-Codec.</translation>
    </message>
    <message>
        <source>The source %1 has no video or audio to write to %2. Choose another source.</source>
        <translation>Die Quelle %1 enthält weder Video noch Audio, das in %2 geschrieben werden könnte. Wählen Sie eine andere Quelle.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a file or folder named in a sentence</comment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>%1 came out larger than the size limit, so it was not kept. Choose a larger limit or a smaller picture size.</source>
        <translation>%1 wurde größer als das Größenlimit und wurde daher nicht behalten. Wählen Sie ein höheres Limit oder eine kleinere Bildgröße.</translation>
    </message>
</context>
<context>
    <name>FileFields</name>
    <message>
        <source>Source File:</source>
        <translation>Quelldatei:</translation>
    </message>
    <message>
        <source>Enter source file name</source>
        <translation>Namen der Quelldatei eingeben</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>Quelldatei</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Browse for the source file</source>
        <translation>Quelldatei suchen</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Zielordner:</translation>
    </message>
    <message>
        <source>Destination File:</source>
        <translation>Zieldatei:</translation>
    </message>
    <message>
        <source>Beside each source</source>
        <translation>Neben jeder Quelldatei</translation>
    </message>
    <message>
        <source>Enter destination file name</source>
        <translation>Namen der Zieldatei eingeben</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Destination file</source>
        <translation>Zieldatei</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>Zielordner auswählen</translation>
    </message>
    <message>
        <source>Browse for the destination file</source>
        <translation>Zieldatei auswählen</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Show output</source>
        <translation>Ausgabe anzeigen</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
</context>
<context>
    <name>FolderDlg</name>
    <message>
        <source>Choose the destination folder</source>
        <translation>Zielordner wählen</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainisch</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Katalanisch</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesisch</translation>
    </message>
</context>
<context>
    <name>ListKeeping</name>
    <message>
        <source>List not restored</source>
        <translation>Liste nicht wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>ListPanel</name>
    <message numerus="yes">
        <source>%n left out, not media</source>
        <extracomment>Files of a folder that are not media and were not added.</extracomment>
        <translation>
            <numerusform>%n ausgelassen, kein Medium</numerusform>
            <numerusform>%n ausgelassen, keine Medien</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The column that says what a file holds: its length, its video and audio.</extracomment>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The column with the new file&apos;s size, or why it could not be made.</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Writes %1 · video: %2 · audio: %3</source>
        <extracomment>What every file of a list is written as: &quot;Writes .mkv · video: H.264 · audio: AAC&quot;.</extracomment>
        <translation>Schreibt %1 · Video: %2 · Audio: %3</translation>
    </message>
</context>
<context>
    <name>ListSummary</name>
    <message>
        <source>None converted</source>
        <extracomment>Not one file of a list&apos;s run was converted.</extracomment>
        <translation>Keine konvertiert</translation>
    </message>
    <message numerus="yes">
        <source>All %n converted</source>
        <extracomment>Every file of a list&apos;s run was converted (&quot;All 40 converted&quot;).</extracomment>
        <translation>
            <numerusform>%n konvertiert</numerusform>
            <numerusform>Alle %n konvertiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n converted</source>
        <extracomment>Files converted of a list&apos;s run (&quot;38 of 40 converted&quot;).</extracomment>
        <translation>
            <numerusform>%1 von %n konvertiert</numerusform>
            <numerusform>%1 von %n konvertiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>After the failed files named one by one: how many more failed.</extracomment>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 failed</source>
        <extracomment>A failed file of a list, named; or named, then why it failed.</extracomment>
        <translation>%1 fehlgeschlagen</translation>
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
        <translation>Pausiert · %1 % · %2</translation>
    </message>
</context>
<context>
    <name>OpenFileDlg</name>
    <message>
        <source>Media Files (%1)</source>
        <translation>Mediendateien (%1)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>OutputDlg</name>
    <message>
        <source>Output of the converter tool</source>
        <translation>Ausgabe des Konverters</translation>
    </message>
    <message>
        <source>Wrap lines</source>
        <translation>Zeilen umbrechen</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PartTimes</name>
    <message>
        <source>&quot;%1&quot; is not a time: write it as h:mm:ss, m:ss or seconds.</source>
        <translation>„%1“ ist keine Zeitangabe: Schreiben Sie sie als h:mm:ss, m:ss oder in Sekunden.</translation>
    </message>
    <message>
        <source>The part ends before it starts: From must come before To.</source>
        <translation>Der Abschnitt endet, bevor er beginnt: „Von“ muss vor „Bis“ liegen.</translation>
    </message>
    <message>
        <source>The source&apos;s length is unknown, so no part of it can be cut.</source>
        <translation>Die Länge der Quelle ist unbekannt, daher lässt sich kein Abschnitt daraus schneiden.</translation>
    </message>
    <message>
        <source>The source is only %1 long: From is past its end.</source>
        <translation>Die Quelle ist nur %1 lang: „Von“ liegt hinter ihrem Ende.</translation>
    </message>
    <message>
        <source>The source is only %1 long: the part runs to its end.</source>
        <translation>Die Quelle ist nur %1 lang: Der Abschnitt reicht bis zu ihrem Ende.</translation>
    </message>
</context>
<context>
    <name>ProgressStrip</name>
    <message>
        <source>Conversion progress</source>
        <translation>Fortschritt der Konvertierung</translation>
    </message>
</context>
<context>
    <name>PromptDlg</name>
    <message>
        <source>Confirm overwrite</source>
        <translation>Überschreiben bestätigen</translation>
    </message>
    <message>
        <source>The destination file already exists. Do you want to replace it?</source>
        <translation>Die Zieldatei existiert bereits. Möchten Sie sie ersetzen?</translation>
    </message>
</context>
<context>
    <name>QualityList</name>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Size limit</source>
        <translation>Größenlimit</translation>
    </message>
</context>
<context>
    <name>RunButtons</name>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Go on with the list</source>
        <translation>Liste fortsetzen</translation>
    </message>
    <message>
        <source>Pause the list</source>
        <translation>Liste pausieren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>The specified source file doesn&apos;t exists.</source>
        <translation>Die angegebene Quelldatei existiert nicht.</translation>
    </message>
</context>
<context>
    <name>RunStatus</name>
    <message>
        <source>%1 converted</source>
        <translation>%1 konvertiert</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <translation>%1 · noch %2</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <extracomment>A list&apos;s run on the progress bar: files that have ended (converted or failed) of the run&apos;s files, then its percent (&quot;3 of 12 · 42 %&quot;).</extracomment>
        <translation>%1 von %2 · %3</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <extracomment>A paused list&apos;s run on the progress bar (&quot;Paused · 3 of 12 · 42 %&quot;).</extracomment>
        <translation>Pausiert · %1</translation>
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
        <translation>Etwa %1</translation>
    </message>
    <message>
        <source>Size not known before converting</source>
        <translation>Größe erst beim Konvertieren bekannt</translation>
    </message>
    <message>
        <source>At most %1</source>
        <translation>Höchstens %1</translation>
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
        <translation>Größenlimit in MB</translation>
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
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>This file does not exist.</source>
        <translation>Diese Datei existiert nicht.</translation>
    </message>
    <message>
        <source>Quillrun cannot read this file: it is not a video or audio file it knows.</source>
        <translation>Quillrun kann diese Datei nicht lesen: Sie ist keine ihm bekannte Video- oder Audiodatei.</translation>
    </message>
    <message>
        <source>This file may not be read (permission denied).</source>
        <translation>Diese Datei darf nicht gelesen werden (Zugriff verweigert).</translation>
    </message>
    <message>
        <source>Quillrun not found.</source>
        <translation>Quillrun wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Quillrun took too long to read this file.</source>
        <translation>Quillrun hat zu lange gebraucht, um diese Datei zu lesen.</translation>
    </message>
    <message>
        <source>Quillrun cannot read this file.</source>
        <translation>Quillrun kann diese Datei nicht lesen.</translation>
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
            <numerusform>%n Audiospur: %1</numerusform>
            <numerusform>%n Audiospuren: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>1 subtitle: %1</source>
        <translation>1 Untertitel: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitles: %1</source>
        <translation>
            <numerusform>%n Untertitel: %1</numerusform>
            <numerusform>%n Untertitel: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>cover picture</source>
        <translation>Titelbild</translation>
    </message>
    <message>
        <source>1 chapter</source>
        <translation>1 Kapitel</translation>
    </message>
    <message numerus="yes">
        <source>%n chapters</source>
        <translation>
            <numerusform>%n Kapitel</numerusform>
            <numerusform>%n Kapitel</numerusform>
        </translation>
    </message>
    <message>
        <source>no video or audio</source>
        <translation>weder Video noch Audio</translation>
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
        <translation>Ausgangspunkt:</translation>
    </message>
    <message>
        <source>Starting point</source>
        <translation>Ausgangspunkt</translation>
    </message>
</context>
<context>
    <name>StartingPoints</name>
    <message>
        <source>Web and phones</source>
        <translation>Web und Handys</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Keep everything</source>
        <translation>Alles behalten</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Animated picture</source>
        <translation>Animiertes Bild</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
</context>
<context>
    <name>StreamCheck</name>
    <message>
        <source>The %1 holds no video. Choose None for video, or the %2 container.</source>
        <translation>Eine %1-Datei enthält kein Video. Wählen Sie „Keiner“ für Video oder den Container %2.</translation>
    </message>
    <message>
        <source>The %1 holds no audio. Choose None for audio, or the %2 container.</source>
        <translation>Eine %1-Datei enthält keinen Ton. Wählen Sie „Keiner“ für Audio oder den Container %2.</translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 video as it is. Choose a video codec, or the %3 container.</source>
        <translation>Eine %1-Datei kann das %2-Video der Quelle nicht unverändert aufnehmen. Wählen Sie einen Video-Codec oder den Container %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 audio as it is. Choose an audio codec, or the %3 container.</source>
        <translation>Eine %1-Datei kann den %2-Ton der Quelle nicht unverändert aufnehmen. Wählen Sie einen Audio-Codec oder den Container %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2 video. Choose another video codec, or the %3 container.</source>
        <translation>Eine %1-Datei kann kein %2-Video aufnehmen. Wählen Sie einen anderen Video-Codec oder den Container %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2 audio. Choose another audio codec, or the %3 container.</source>
        <translation>Eine %1-Datei kann keinen %2-Ton aufnehmen. Wählen Sie einen anderen Audio-Codec oder den Container %3.</translation>
    </message>
    <message>
        <source>The converted file lacked the source&apos;s video. Choose another video codec or container.</source>
        <translation>Der umgewandelten Datei fehlte das Video der Quelle. Wählen Sie einen anderen Video-Codec oder Container.</translation>
    </message>
    <message>
        <source>The converted file lacked the source&apos;s audio. Choose another audio codec or container.</source>
        <translation>Der umgewandelten Datei fehlte der Ton der Quelle. Wählen Sie einen anderen Audio-Codec oder Container.</translation>
    </message>
    <message>
        <source>The converted file lacked some of the tracks it was to hold. The tool&apos;s output may say why.</source>
        <translation>Der umgewandelten Datei fehlten einige der Spuren, die sie enthalten sollte. Die Ausgabe des Werkzeugs nennt vielleicht den Grund.</translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 video as it is. Choose None for video, or the %3 container.</source>
        <translation>Eine %1-Datei kann das %2-Video der Quelle nicht unverändert aufnehmen. Wählen Sie „Keiner“ für Video oder den Container %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 audio as it is. Choose None for audio, or the %3 container.</source>
        <translation>Eine %1-Datei kann den %2-Ton der Quelle nicht unverändert aufnehmen. Wählen Sie „Keiner“ für Audio oder den Container %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2 video. Choose None for video, or the %3 container.</source>
        <translation>Eine %1-Datei kann kein %2-Video aufnehmen. Wählen Sie „Keiner“ für Video oder den Container %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2 audio. Choose None for audio, or the %3 container.</source>
        <translation>Eine %1-Datei kann keinen %2-Ton aufnehmen. Wählen Sie „Keiner“ für Audio oder den Container %3.</translation>
    </message>
</context>
<context>
    <name>StreamMapping</name>
    <message>
        <source>The %1 will hold 1 of %2 videos.</source>
        <translation>Die %1-Datei wird 1 von %2 Videos enthalten.</translation>
    </message>
    <message>
        <source>The %1 will hold 1 of %2 audio tracks: the source&apos;s default.</source>
        <translation>Die %1-Datei wird 1 von %2 Audiospuren enthalten: die Standardspur der Quelle.</translation>
    </message>
    <message>
        <source>The %1 will hold 1 of %2 audio tracks: %3, the source&apos;s default.</source>
        <translation>Die %1-Datei wird 1 von %2 Audiospuren enthalten: %3, die Standardspur der Quelle.</translation>
    </message>
    <message>
        <source>The %1 will not hold the cover picture.</source>
        <translation>Die %1-Datei wird das Titelbild nicht enthalten.</translation>
    </message>
    <message>
        <source>The %1 will not hold the subtitle.</source>
        <translation>Die %1-Datei wird den Untertitel nicht enthalten.</translation>
    </message>
    <message>
        <source>The %1 will hold none of the %2 subtitles.</source>
        <translation>Die %1-Datei wird keinen der %2 Untertitel enthalten.</translation>
    </message>
    <message>
        <source>The %1 will hold %2 of %3 subtitles: picture subtitles do not fit.</source>
        <translation>Die %1-Datei wird %2 von %3 Untertiteln enthalten: Bilduntertitel passen nicht hinein.</translation>
    </message>
    <message>
        <source>The %1 will hold %2 of %3 subtitles: text subtitles do not fit.</source>
        <translation>Die %1-Datei wird %2 von %3 Untertiteln enthalten: Textuntertitel passen nicht hinein.</translation>
    </message>
    <message>
        <source>The %1 will not hold the chapters.</source>
        <translation>Die %1-Datei wird die Kapitel nicht enthalten.</translation>
    </message>
    <message numerus="yes">
        <source>The %1 holds %n streams in all: it will hold %2 of %3 videos.</source>
        <translation>
            <numerusform>Eine %1-Datei fasst nur %n Datenstrom: Sie erhält %2 von %3 Videos.</numerusform>
            <numerusform>Eine %1-Datei fasst nur %n Datenströme: Sie erhält %2 von %3 Videos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 holds %n streams in all: it will hold %2 of %3 audio tracks.</source>
        <translation>
            <numerusform>Eine %1-Datei fasst nur %n Datenstrom: Sie erhält %2 von %3 Audiospuren.</numerusform>
            <numerusform>Eine %1-Datei fasst nur %n Datenströme: Sie erhält %2 von %3 Audiospuren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 holds %n streams in all: it will hold %2 of %3 subtitles.</source>
        <translation>
            <numerusform>Eine %1-Datei fasst nur %n Datenstrom: Sie erhält %2 von %3 Untertiteln.</numerusform>
            <numerusform>Eine %1-Datei fasst nur %n Datenströme: Sie erhält %2 von %3 Untertiteln.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Files not converted</source>
        <translation>Dateien nicht konvertiert</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not converted yet will be offered at the next start.</source>
        <translation>
            <numerusform>%n noch nicht konvertierte Datei wird beim nächsten Start angeboten.</numerusform>
            <numerusform>%n noch nicht konvertierte Dateien werden beim nächsten Start angeboten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unfinished list</source>
        <translation>Unfertige Liste</translation>
    </message>
    <message numerus="yes">
        <source>The last session left %n file(s) not converted.</source>
        <translation>
            <numerusform>Aus der letzten Sitzung ist %n Datei noch nicht konvertiert.</numerusform>
            <numerusform>Aus der letzten Sitzung sind %n Dateien noch nicht konvertiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>List not saved</source>
        <translation>Liste nicht gespeichert</translation>
    </message>
    <message>
        <source>The files not converted could not be saved for the next start:
%1

Close anyway and lose them?</source>
        <translation>Die nicht konvertierten Dateien konnten nicht für den nächsten Start gespeichert werden:
%1

Trotzdem schließen und sie verlieren?</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Trotzdem schließen</translation>
    </message>
</context>
</TS>
