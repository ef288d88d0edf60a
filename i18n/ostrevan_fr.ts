<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AlertDlg</name>
    <message>
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Show the tool&apos;s output</source>
        <translation>Afficher la sortie du convertisseur</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>The connection could not be established.</source>
        <translation>La connexion n’a pas pu être établie.</translation>
    </message>
</context>
<context>
    <name>BatchModel</name>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversion en cours</translation>
    </message>
    <message>
        <source>Done · %1</source>
        <translation>Terminé · %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message numerus="yes">
        <source>All %n files: %1</source>
        <translation>
            <numerusform>%n fichier&#xa0;: %1</numerusform>
            <numerusform>Tous les %n fichiers&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files: %2</source>
        <translation>
            <numerusform>%1 sur %n fichier&#xa0;: %2</numerusform>
            <numerusform>%1 des %n fichiers&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more file loses other streams.</source>
        <translation>1 fichier de plus perd d’autres flux.</translation>
    </message>
    <message numerus="yes">
        <source>%n more files lose other streams.</source>
        <translation>
            <numerusform>%n fichier de plus perd d’autres flux.</numerusform>
            <numerusform>%n fichiers de plus perdent d’autres flux.</numerusform>
        </translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>A converting row of a paused list, with how far it has come (&quot;Paused · 42 %&quot;).</extracomment>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>En pause · %1</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>A row whose file was made.</extracomment>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>A row whose file could not be made.</extracomment>
        <translation>Échec</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <extracomment>The head of a list: how many files, then their length and size (&quot;40 files · 1:02:13 · 1.2 GB&quot;).</extracomment>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>About %1 in all</source>
        <translation>Environ %1 en tout</translation>
    </message>
    <message>
        <source>About %1 for %2 of %3 files</source>
        <extracomment>Some files of a list can be sized before converting, others not: &quot;About 120 MB for 12 of 40 files&quot;.</extracomment>
        <translation>Environ %1 pour %2 fichiers sur %3</translation>
    </message>
    <message>
        <source>longest %1</source>
        <extracomment>The length of the longest file of a list.</extracomment>
        <translation>le plus long %1</translation>
    </message>
</context>
<context>
    <name>BatchStore</name>
    <message>
        <source>The saved list (%1) could not be read: %2. It was left where it is.</source>
        <translation>Impossible de lire la liste enregistrée (%1)&#xa0;: %2. Elle a été laissée à sa place.</translation>
    </message>
    <message>
        <source>The saved list could not be read (%1). It was kept as %2.</source>
        <translation>Impossible de lire la liste enregistrée (%1). Elle a été conservée sous le nom %2.</translation>
    </message>
    <message>
        <source>The saved list (%1) could not be opened: %2.</source>
        <translation>Impossible d’ouvrir la liste enregistrée (%1)&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>ChoiceCheck</name>
    <message>
        <source>Nothing is encoded: Same as source copies as it is.</source>
        <translation>Rien n’est réencodé&#xa0;: «&#xa0;Comme la source&#xa0;» copie tel quel.</translation>
    </message>
    <message>
        <source>%1 has no quality levels.</source>
        <translation>%1 n’a pas de niveaux de qualité.</translation>
    </message>
    <message>
        <source>No video is written.</source>
        <translation>Aucune vidéo n’est écrite.</translation>
    </message>
    <message>
        <source>Same as source copies the picture as it is: its size cannot change.</source>
        <translation>«&#xa0;Comme la source&#xa0;» copie l’image telle quelle&#xa0;: sa taille ne peut pas changer.</translation>
    </message>
    <message>
        <source>The part starts at %1, the nearest keyframe.</source>
        <translation>La partie commence à %1, l’image clé la plus proche.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>Write the size limit in MB, such as 25 or 8.5.</source>
        <translation>Indiquez la taille maximale en Mo, par exemple 25 ou 8,5.</translation>
    </message>
    <message>
        <source>%1 cannot be held to a size.</source>
        <translation>%1 ne peut pas être limité à une taille.</translation>
    </message>
    <message>
        <source>A size limit needs the video encoded: choose a video codec.</source>
        <translation>Une taille maximale exige d’encoder la vidéo : choisissez un codec vidéo.</translation>
    </message>
    <message>
        <source>The source has no video to hold to a size.</source>
        <translation>La source n’a pas de vidéo à limiter à une taille.</translation>
    </message>
    <message>
        <source>The source&apos;s length is unknown, so it cannot be held to a size.</source>
        <translation>La durée de la source est inconnue : elle ne peut pas être limitée à une taille.</translation>
    </message>
    <message>
        <source>The audio&apos;s size is not known before converting: choose an audio codec.</source>
        <translation>La taille du son n’est pas connue avant la conversion : choisissez un codec audio.</translation>
    </message>
    <message>
        <source>Too small for this file: at least %1.</source>
        <translation>Trop petit pour ce fichier : au moins %1.</translation>
    </message>
    <message>
        <source>The copy starts at %1 with damaged pictures. Choose a video codec.</source>
        <translation>La copie commence à %1 avec des images endommagées. Choisissez un codec vidéo.</translation>
    </message>
</context>
<context>
    <name>ChoicesPanel</name>
    <message>
        <source>Container:</source>
        <translation>Conteneur&#xa0;:</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Conteneur</translation>
    </message>
    <message>
        <source>Video codec:</source>
        <translation>Codec vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Codec vidéo</translation>
    </message>
    <message>
        <source>Audio codec:</source>
        <translation>Codec audio&#xa0;:</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Codec audio</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité&#xa0;:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Picture size:</source>
        <translation>Taille d’image&#xa0;:</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Taille de l’image</translation>
    </message>
    <message>
        <source>Part:</source>
        <translation>Partie&#xa0;:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
</context>
<context>
    <name>CodecList</name>
    <message>
        <source>Same as source</source>
        <translation>Comme la source</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>CodecNote</name>
    <message>
        <source>Cannot go into %1</source>
        <translation>Incompatible avec %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The file to convert.</source>
        <translation>Le fichier à convertir.</translation>
    </message>
</context>
<context>
    <name>ConversionController</name>
    <message>
        <source>Conversion failed</source>
        <translation>Échec de la conversion</translation>
    </message>
    <message>
        <source>The destination is the same file as the source. Choose another destination.</source>
        <translation>La destination est le même fichier que la source. Choisissez une autre destination.</translation>
    </message>
    <message>
        <source>Conversion done</source>
        <translation>Conversion terminée</translation>
    </message>
    <message>
        <source>The conversion completed successfully.</source>
        <translation>La conversion s’est terminée avec succès.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 est prêt.</translation>
    </message>
    <message>
        <source>Quillrun ended before the conversion was complete.</source>
        <translation>Quillrun s’est arrêté avant la fin de la conversion.</translation>
    </message>
    <message>
        <source>Quillrun not found.</source>
        <translation>Quillrun est introuvable.</translation>
    </message>
    <message>
        <source>The size limit is too small for this file.</source>
        <translation>La taille maximale est trop petite pour ce fichier.</translation>
    </message>
</context>
<context>
    <name>DesktopSession</name>
    <message>
        <source>Converting a file</source>
        <translation>Conversion d’un fichier</translation>
    </message>
    <message>
        <source>Show Ostrevan</source>
        <translation>Afficher Ostrevan</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Show output</source>
        <translation>Afficher la sortie</translation>
    </message>
</context>
<context>
    <name>FailureExplanation</name>
    <message>
        <source>The source file %1 was not found. It may have been moved or deleted; choose it again.</source>
        <translation>Le fichier source %1 est introuvable. Il a peut-être été déplacé ou supprimé&#xa0;; choisissez-le à nouveau.</translation>
    </message>
    <message>
        <source>You may not read the source file %1. Choose a file you may read, or change its permissions.</source>
        <translation>Vous n’avez pas le droit de lire le fichier source %1. Choisissez un fichier que vous pouvez lire, ou modifiez ses permissions.</translation>
    </message>
    <message>
        <source>%1 is not a video or sound file that can be converted, or it is damaged. Choose another source.</source>
        <translation>%1 n’est pas un fichier vidéo ou audio convertible, ou il est endommagé. Choisissez une autre source.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose another folder for the converted file.</source>
        <translation>Le dossier %1 n’existe pas. Choisissez un autre dossier pour le fichier converti.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1. Choose another folder for the converted file.</source>
        <translation>Vous n’avez pas le droit d’écrire dans le dossier %1. Choisissez un autre dossier pour le fichier converti.</translation>
    </message>
    <message>
        <source>The folder %1 is on a read-only disk. Choose another folder for the converted file.</source>
        <translation>Le dossier %1 se trouve sur un disque en lecture seule. Choisissez un autre dossier pour le fichier converti.</translation>
    </message>
    <message>
        <source>The disk is full: %1 could not be written. Free some space, or choose a folder on another disk.</source>
        <translation>Le disque est plein&#xa0;: impossible d’écrire %1. Libérez de l’espace, ou choisissez un dossier sur un autre disque.</translation>
    </message>
    <message>
        <source>The destination %1 has no extension to tell its format. Choose a container from the list, such as .mkv.</source>
        <translation>La destination %1 n’a pas d’extension indiquant son format. Choisissez un conteneur dans la liste, par exemple .mkv.</translation>
    </message>
    <message>
        <source>The converter does not know the %1 format. Choose a container from the list, such as .mkv.</source>
        <translation>Le convertisseur ne connaît pas le format %1. Choisissez un conteneur dans la liste, par exemple .mkv.</translation>
    </message>
    <message>
        <source>The converter, Quillrun, could not be started. Reinstall Ostrevan to put it back.</source>
        <translation>Impossible de démarrer le convertisseur Quillrun. Réinstallez Ostrevan pour le rétablir.</translation>
    </message>
    <message>
        <source>The converter, Quillrun, crashed again and again while converting %1. Try once more; if it keeps crashing, the source may be damaged.</source>
        <translation>Le convertisseur Quillrun a planté à plusieurs reprises pendant la conversion de %1. Réessayez&#xa0;; s’il plante encore, la source est peut-être endommagée.</translation>
    </message>
    <message>
        <source>The converter stopped with an error while converting %1. Its output may say why.</source>
        <translation>Le convertisseur s’est arrêté sur une erreur pendant la conversion de %1. Sa sortie en indique peut-être la raison.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold the source&apos;s video as it is. Choose a video codec, or the %2 container.</source>
        <translation>Le format %1 ne peut pas contenir la vidéo de la source telle quelle. Choisissez un codec vidéo, ou le conteneur %2.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold the source&apos;s audio as it is. Choose an audio codec, or the %2 container.</source>
        <translation>Le format %1 ne peut pas contenir l’audio de la source tel quel. Choisissez un codec audio, ou le conteneur %2.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold the source&apos;s streams as they are. Choose other codecs, or the %2 container.</source>
        <translation>Le format %1 ne peut pas contenir les flux de la source tels quels. Choisissez d’autres codecs, ou le conteneur %2.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold %2 video or %3 audio.</source>
        <translation>Le format %1 ne peut contenir ni vidéo %2 ni audio %3.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold %2 video.</source>
        <translation>Le format %1 ne peut pas contenir de vidéo %2.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold %2 audio.</source>
        <translation>Le format %1 ne peut pas contenir d’audio %2.</translation>
    </message>
    <message>
        <source>None for video</source>
        <translation>«&#xa0;Aucun&#xa0;» pour la vidéo</translation>
    </message>
    <message>
        <source>None for audio</source>
        <translation>«&#xa0;Aucun&#xa0;» pour l’audio</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Choose %1, or the %2 container.</source>
        <translation>Choisissez %1, ou le conteneur %2.</translation>
    </message>
    <message>
        <source>Choose %1.</source>
        <translation>Choisissez %1.</translation>
    </message>
    <message>
        <source>Choose the %1 container.</source>
        <translation>Choisissez le conteneur %1.</translation>
    </message>
    <message>
        <source>Video and audio are both set to None, so there is nothing to write. Choose a codec for either.</source>
        <translation>La vidéo et l’audio sont tous deux réglés sur «&#xa0;Aucun&#xa0;»&#xa0;: il n’y a rien à écrire. Choisissez un codec pour l’un ou l’autre.</translation>
    </message>
    <message>
        <source>The %1 format holds no video, and audio is set to None. Choose an audio codec, or the %2 container.</source>
        <translation>Le format %1 ne contient pas de vidéo, et l’audio est réglé sur «&#xa0;Aucun&#xa0;». Choisissez un codec audio, ou le conteneur %2.</translation>
    </message>
    <message>
        <source>The %1 format holds no audio, and video is set to None. Choose a video codec, or the %2 container.</source>
        <translation>Le format %1 ne contient pas d’audio, et la vidéo est réglée sur «&#xa0;Aucun&#xa0;». Choisissez un codec vidéo, ou le conteneur %2.</translation>
    </message>
    <message>
        <source>The source %1 has no video, and audio is set to None. Choose an audio codec.</source>
        <translation>La source %1 ne contient pas de vidéo, et l’audio est réglé sur «&#xa0;Aucun&#xa0;». Choisissez un codec audio.</translation>
    </message>
    <message>
        <source>The source %1 has no audio, and video is set to None. Choose a video codec.</source>
        <translation>La source %1 ne contient pas d’audio, et la vidéo est réglée sur «&#xa0;Aucun&#xa0;». Choisissez un codec vidéo.</translation>
    </message>
    <message>
        <source>The source %1 has no video or audio to write to %2. Choose another source.</source>
        <translation>La source %1 ne contient ni vidéo ni audio à écrire dans %2. Choisissez une autre source.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a file or folder named in a sentence</comment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 came out larger than the size limit, so it was not kept. Choose a larger limit or a smaller picture size.</source>
        <translation>%1 dépassait la taille maximale et n’a donc pas été gardé. Choisissez une limite plus grande ou une taille d’image plus petite.</translation>
    </message>
</context>
<context>
    <name>FileFields</name>
    <message>
        <source>Source File:</source>
        <translation>Source&#xa0;:</translation>
    </message>
    <message>
        <source>Enter source file name</source>
        <translation>Nom du fichier source</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>Fichier source</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Browse for the source file</source>
        <translation>Choisir le fichier source</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Dossier cible :</translation>
    </message>
    <message>
        <source>Destination File:</source>
        <translation>Destination&#xa0;:</translation>
    </message>
    <message>
        <source>Beside each source</source>
        <translation>À côté de chaque source</translation>
    </message>
    <message>
        <source>Enter destination file name</source>
        <translation>Nom du fichier de destination</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>Destination file</source>
        <translation>Fichier de destination</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>Choisir le dossier de destination</translation>
    </message>
    <message>
        <source>Browse for the destination file</source>
        <translation>Choisir le fichier de destination</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Show output</source>
        <translation>Afficher la sortie</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
</context>
<context>
    <name>FolderDlg</name>
    <message>
        <source>Choose the destination folder</source>
        <translation>Choisir le dossier de destination</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>English</source>
        <translation>anglais</translation>
    </message>
    <message>
        <source>French</source>
        <translation>français</translation>
    </message>
    <message>
        <source>German</source>
        <translation>allemand</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>espagnol</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>italien</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>portugais</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>russe</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>chinois</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>japonais</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>coréen</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>arabe</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>hindi</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>néerlandais</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>suédois</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>danois</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>finnois</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>polonais</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>tchèque</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>hongrois</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>grec</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>turc</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>hébreu</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>ukrainien</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>roumain</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>catalan</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>thaï</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>vietnamien</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>indonésien</translation>
    </message>
</context>
<context>
    <name>ListKeeping</name>
    <message>
        <source>List not restored</source>
        <translation>Liste non restaurée</translation>
    </message>
</context>
<context>
    <name>ListPanel</name>
    <message numerus="yes">
        <source>%n left out, not media</source>
        <extracomment>Files of a folder that are not media and were not added.</extracomment>
        <translation>
            <numerusform>%n écarté, pas un média</numerusform>
            <numerusform>%n écartés, pas des médias</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The column that says what a file holds: its length, its video and audio.</extracomment>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The column with the new file&apos;s size, or why it could not be made.</extracomment>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Writes %1 · video: %2 · audio: %3</source>
        <extracomment>What every file of a list is written as: &quot;Writes .mkv · video: H.264 · audio: AAC&quot;.</extracomment>
        <translation>Écrit en %1 · vidéo : %2 · audio : %3</translation>
    </message>
</context>
<context>
    <name>ListSummary</name>
    <message>
        <source>None converted</source>
        <extracomment>Not one file of a list&apos;s run was converted.</extracomment>
        <translation>Aucun converti</translation>
    </message>
    <message numerus="yes">
        <source>All %n converted</source>
        <extracomment>Every file of a list&apos;s run was converted (&quot;All 40 converted&quot;).</extracomment>
        <translation>
            <numerusform>%n converti</numerusform>
            <numerusform>Tous les %n convertis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n converted</source>
        <extracomment>Files converted of a list&apos;s run (&quot;38 of 40 converted&quot;).</extracomment>
        <translation>
            <numerusform>%1 sur %n converti</numerusform>
            <numerusform>%1 sur %n convertis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>After the failed files named one by one: how many more failed.</extracomment>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 failed</source>
        <extracomment>A failed file of a list, named; or named, then why it failed.</extracomment>
        <translation>Échec pour %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>%1 % · %2</source>
        <translation>%1&#xa0;% · %2</translation>
    </message>
    <message>
        <source>Ostrevan</source>
        <translation>Ostrevan</translation>
    </message>
    <message>
        <source>Paused · %1 % · %2</source>
        <translation>En pause · %1&#xa0;% · %2</translation>
    </message>
</context>
<context>
    <name>OpenFileDlg</name>
    <message>
        <source>Media Files (%1)</source>
        <translation>Fichiers multimédias (%1)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>OutputDlg</name>
    <message>
        <source>Output of the converter tool</source>
        <translation>Sortie du convertisseur</translation>
    </message>
    <message>
        <source>Wrap lines</source>
        <translation>Retour à la ligne</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PartTimes</name>
    <message>
        <source>&quot;%1&quot; is not a time: write it as h:mm:ss, m:ss or seconds.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une durée&#xa0;: écrivez-la sous la forme h:mm:ss, m:ss ou en secondes.</translation>
    </message>
    <message>
        <source>The part ends before it starts: From must come before To.</source>
        <translation>La partie se termine avant de commencer&#xa0;: «&#xa0;De&#xa0;» doit précéder «&#xa0;À&#xa0;».</translation>
    </message>
    <message>
        <source>The source&apos;s length is unknown, so no part of it can be cut.</source>
        <translation>La durée de la source est inconnue&#xa0;: aucune partie ne peut en être extraite.</translation>
    </message>
    <message>
        <source>The source is only %1 long: From is past its end.</source>
        <translation>La source ne dure que %1&#xa0;: «&#xa0;De&#xa0;» est au-delà de sa fin.</translation>
    </message>
    <message>
        <source>The source is only %1 long: the part runs to its end.</source>
        <translation>La source ne dure que %1&#xa0;: la partie va jusqu’à sa fin.</translation>
    </message>
</context>
<context>
    <name>ProgressStrip</name>
    <message>
        <source>Conversion progress</source>
        <translation>Progression de la conversion</translation>
    </message>
</context>
<context>
    <name>PromptDlg</name>
    <message>
        <source>Confirm overwrite</source>
        <translation>Confirmer le remplacement</translation>
    </message>
    <message>
        <source>The destination file already exists. Do you want to replace it?</source>
        <translation>Le fichier de destination existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>QualityList</name>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Réduite</translation>
    </message>
    <message>
        <source>Size limit</source>
        <translation>Taille maximale</translation>
    </message>
</context>
<context>
    <name>RunButtons</name>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Go on with the list</source>
        <translation>Reprendre la liste</translation>
    </message>
    <message>
        <source>Pause the list</source>
        <translation>Mettre la liste en pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>The specified source file doesn&apos;t exists.</source>
        <translation>Le fichier source indiqué n’existe pas.</translation>
    </message>
</context>
<context>
    <name>RunStatus</name>
    <message>
        <source>%1 converted</source>
        <translation>Converti&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <translation>%1 · reste %2</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <extracomment>A list&apos;s run on the progress bar: files that have ended (converted or failed) of the run&apos;s files, then its percent (&quot;3 of 12 · 42 %&quot;).</extracomment>
        <translation>%1 sur %2 · %3</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <extracomment>A paused list&apos;s run on the progress bar (&quot;Paused · 3 of 12 · 42 %&quot;).</extracomment>
        <translation>En pause · %1</translation>
    </message>
</context>
<context>
    <name>SizeEstimate</name>
    <message>
        <source>%1 kB</source>
        <translation>%1 ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Environ %1</translation>
    </message>
    <message>
        <source>Size not known before converting</source>
        <translation>Taille inconnue avant la conversion</translation>
    </message>
    <message>
        <source>At most %1</source>
        <translation>Au plus %1</translation>
    </message>
</context>
<context>
    <name>SizeLimitField</name>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Size limit in MB</source>
        <translation>Taille maximale en Mo</translation>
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
        <translation>inconnu</translation>
    </message>
    <message>
        <source>This file does not exist.</source>
        <translation>Ce fichier n’existe pas.</translation>
    </message>
    <message>
        <source>Quillrun cannot read this file: it is not a video or audio file it knows.</source>
        <translation>Quillrun ne peut pas lire ce fichier&#xa0;: ce n’est pas un fichier vidéo ou audio qu’il connaît.</translation>
    </message>
    <message>
        <source>This file may not be read (permission denied).</source>
        <translation>Ce fichier ne peut pas être lu (permission refusée).</translation>
    </message>
    <message>
        <source>Quillrun not found.</source>
        <translation>Quillrun est introuvable.</translation>
    </message>
    <message>
        <source>Quillrun took too long to read this file.</source>
        <translation>Quillrun a mis trop de temps à lire ce fichier.</translation>
    </message>
    <message>
        <source>Quillrun cannot read this file.</source>
        <translation>Quillrun ne peut pas lire ce fichier.</translation>
    </message>
    <message>
        <source> %1×%2</source>
        <comment>picture size</comment>
        <translation> %1×%2</translation>
    </message>
    <message>
        <source> %1 fps</source>
        <translation> %1 i/s</translation>
    </message>
    <message numerus="yes">
        <source>%n audio: %1</source>
        <comment>number of audio tracks, then their list</comment>
        <translation>
            <numerusform>%n piste audio&#xa0;: %1</numerusform>
            <numerusform>%n pistes audio&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>1 subtitle: %1</source>
        <translation>1 sous-titre&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitles: %1</source>
        <translation>
            <numerusform>%n sous-titre&#xa0;: %1</numerusform>
            <numerusform>%n sous-titres&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>cover picture</source>
        <translation>image de couverture</translation>
    </message>
    <message>
        <source>1 chapter</source>
        <translation>1 chapitre</translation>
    </message>
    <message numerus="yes">
        <source>%n chapters</source>
        <translation>
            <numerusform>%n chapitre</numerusform>
            <numerusform>%n chapitres</numerusform>
        </translation>
    </message>
    <message>
        <source>no video or audio</source>
        <translation>ni vidéo ni audio</translation>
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
        <translation>Point de départ&#xa0;:</translation>
    </message>
    <message>
        <source>Starting point</source>
        <translation>Point de départ</translation>
    </message>
</context>
<context>
    <name>StartingPoints</name>
    <message>
        <source>Web and phones</source>
        <translation>Web et téléphones</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Plus petit</translation>
    </message>
    <message>
        <source>Keep everything</source>
        <translation>Tout garder</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Animated picture</source>
        <translation>Image animée</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
</context>
<context>
    <name>StreamCheck</name>
    <message>
        <source>The %1 holds no video. Choose None for video, or the %2 container.</source>
        <translation>Un fichier %1 ne contient pas de vidéo. Choisissez «&#xa0;Aucun&#xa0;» pour la vidéo, ou le conteneur %2.</translation>
    </message>
    <message>
        <source>The %1 holds no audio. Choose None for audio, or the %2 container.</source>
        <translation>Un fichier %1 ne contient pas d’audio. Choisissez «&#xa0;Aucun&#xa0;» pour l’audio, ou le conteneur %2.</translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 video as it is. Choose a video codec, or the %3 container.</source>
        <translation>Un fichier %1 ne peut pas contenir la vidéo %2 de la source telle quelle. Choisissez un codec vidéo, ou le conteneur %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 audio as it is. Choose an audio codec, or the %3 container.</source>
        <translation>Un fichier %1 ne peut pas contenir l’audio %2 de la source tel quel. Choisissez un codec audio, ou le conteneur %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2 video. Choose another video codec, or the %3 container.</source>
        <translation>Un fichier %1 ne peut pas contenir de vidéo %2. Choisissez un autre codec vidéo, ou le conteneur %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2 audio. Choose another audio codec, or the %3 container.</source>
        <translation>Un fichier %1 ne peut pas contenir d’audio %2. Choisissez un autre codec audio, ou le conteneur %3.</translation>
    </message>
    <message>
        <source>The converted file lacked the source&apos;s video. Choose another video codec or container.</source>
        <translation>Il manquait au fichier converti la vidéo de la source. Choisissez un autre codec vidéo ou un autre conteneur.</translation>
    </message>
    <message>
        <source>The converted file lacked the source&apos;s audio. Choose another audio codec or container.</source>
        <translation>Il manquait au fichier converti l’audio de la source. Choisissez un autre codec audio ou un autre conteneur.</translation>
    </message>
    <message>
        <source>The converted file lacked some of the tracks it was to hold. The tool&apos;s output may say why.</source>
        <translation>Il manquait au fichier converti certaines des pistes qu’il devait contenir. La sortie de l’outil en donne peut-être la raison.</translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 video as it is. Choose None for video, or the %3 container.</source>
        <translation>Un fichier %1 ne peut pas contenir la vidéo %2 de la source telle quelle. Choisissez «&#xa0;Aucun&#xa0;» pour la vidéo, ou le conteneur %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 audio as it is. Choose None for audio, or the %3 container.</source>
        <translation>Un fichier %1 ne peut pas contenir l’audio %2 de la source tel quel. Choisissez «&#xa0;Aucun&#xa0;» pour l’audio, ou le conteneur %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2 video. Choose None for video, or the %3 container.</source>
        <translation>Un fichier %1 ne peut pas contenir de vidéo %2. Choisissez «&#xa0;Aucun&#xa0;» pour la vidéo, ou le conteneur %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2 audio. Choose None for audio, or the %3 container.</source>
        <translation>Un fichier %1 ne peut pas contenir d’audio %2. Choisissez «&#xa0;Aucun&#xa0;» pour l’audio, ou le conteneur %3.</translation>
    </message>
</context>
<context>
    <name>StreamMapping</name>
    <message>
        <source>The %1 will hold 1 of %2 videos.</source>
        <translation>Le fichier %1 contiendra 1 vidéo sur %2.</translation>
    </message>
    <message>
        <source>The %1 will hold 1 of %2 audio tracks: the source&apos;s default.</source>
        <translation>Le fichier %1 contiendra 1 piste audio sur %2&#xa0;: celle par défaut de la source.</translation>
    </message>
    <message>
        <source>The %1 will hold 1 of %2 audio tracks: %3, the source&apos;s default.</source>
        <translation>Le fichier %1 contiendra 1 piste audio sur %2&#xa0;: %3, celle par défaut de la source.</translation>
    </message>
    <message>
        <source>The %1 will not hold the cover picture.</source>
        <translation>Le fichier %1 ne contiendra pas l’image de couverture.</translation>
    </message>
    <message>
        <source>The %1 will not hold the subtitle.</source>
        <translation>Le fichier %1 ne contiendra pas le sous-titre.</translation>
    </message>
    <message>
        <source>The %1 will hold none of the %2 subtitles.</source>
        <translation>Le fichier %1 ne contiendra aucun des %2 sous-titres.</translation>
    </message>
    <message>
        <source>The %1 will hold %2 of %3 subtitles: picture subtitles do not fit.</source>
        <translation>Le fichier %1 contiendra %2 sous-titres sur %3&#xa0;: les sous-titres en image n’y ont pas leur place.</translation>
    </message>
    <message>
        <source>The %1 will hold %2 of %3 subtitles: text subtitles do not fit.</source>
        <translation>Le fichier %1 contiendra %2 sous-titres sur %3&#xa0;: les sous-titres en texte n’y ont pas leur place.</translation>
    </message>
    <message>
        <source>The %1 will not hold the chapters.</source>
        <translation>Le fichier %1 ne contiendra pas les chapitres.</translation>
    </message>
    <message numerus="yes">
        <source>The %1 holds %n streams in all: it will hold %2 of %3 videos.</source>
        <translation>
            <numerusform>Un fichier %1 ne contient que %n flux&#xa0;: il gardera %2 des %3 vidéos.</numerusform>
            <numerusform>Un fichier %1 ne contient que %n flux&#xa0;: il gardera %2 des %3 vidéos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 holds %n streams in all: it will hold %2 of %3 audio tracks.</source>
        <translation>
            <numerusform>Un fichier %1 ne contient que %n flux&#xa0;: il gardera %2 des %3 pistes audio.</numerusform>
            <numerusform>Un fichier %1 ne contient que %n flux&#xa0;: il gardera %2 des %3 pistes audio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 holds %n streams in all: it will hold %2 of %3 subtitles.</source>
        <translation>
            <numerusform>Un fichier %1 ne contient que %n flux&#xa0;: il gardera %2 des %3 sous-titres.</numerusform>
            <numerusform>Un fichier %1 ne contient que %n flux&#xa0;: il gardera %2 des %3 sous-titres.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Files not converted</source>
        <translation>Fichiers non convertis</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not converted yet will be offered at the next start.</source>
        <translation>
            <numerusform>%n fichier pas encore converti sera proposé au prochain démarrage.</numerusform>
            <numerusform>%n fichiers pas encore convertis seront proposés au prochain démarrage.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unfinished list</source>
        <translation>Liste inachevée</translation>
    </message>
    <message numerus="yes">
        <source>The last session left %n file(s) not converted.</source>
        <translation>
            <numerusform>La dernière session a laissé %n fichier non converti.</numerusform>
            <numerusform>La dernière session a laissé %n fichiers non convertis.</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>List not saved</source>
        <translation>Liste non enregistrée</translation>
    </message>
    <message>
        <source>The files not converted could not be saved for the next start:
%1

Close anyway and lose them?</source>
        <translation>Les fichiers non convertis n’ont pas pu être enregistrés pour le prochain démarrage&#xa0;:
%1

Fermer quand même et les perdre&#xa0;?</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Fermer quand même</translation>
    </message>
</context>
</TS>
