<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AlertDlg</name>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Show the tool&apos;s output</source>
        <translation>Mostrar a saída do conversor</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Erro de conexão</translation>
    </message>
    <message>
        <source>The connection could not be established.</source>
        <translation>Não foi possível estabelecer a conexão.</translation>
    </message>
</context>
<context>
    <name>BatchModel</name>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convertendo</translation>
    </message>
    <message>
        <source>Done · %1</source>
        <translation>Concluído · %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message numerus="yes">
        <source>All %n files: %1</source>
        <translation>
            <numerusform>%n arquivo: %1</numerusform>
            <numerusform>Todos os %n arquivos: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files: %2</source>
        <translation>
            <numerusform>%1 de %n arquivo: %2</numerusform>
            <numerusform>%1 de %n arquivos: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more file loses other streams.</source>
        <translation>Mais 1 arquivo perde outras faixas.</translation>
    </message>
    <message numerus="yes">
        <source>%n more files lose other streams.</source>
        <translation>
            <numerusform>Mais %n arquivo perde outras faixas.</numerusform>
            <numerusform>Mais %n arquivos perdem outras faixas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>A converting row of a paused list, with how far it has come (&quot;Paused · 42 %&quot;).</extracomment>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>Pausado · %1</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>A row whose file was made.</extracomment>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>A row whose file could not be made.</extracomment>
        <translation>Falhou</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <extracomment>The head of a list: how many files, then their length and size (&quot;40 files · 1:02:13 · 1.2 GB&quot;).</extracomment>
        <translation>
            <numerusform>%n arquivo</numerusform>
            <numerusform>%n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>About %1 in all</source>
        <translation>Cerca de %1 no total</translation>
    </message>
    <message>
        <source>About %1 for %2 of %3 files</source>
        <extracomment>Some files of a list can be sized before converting, others not: &quot;About 120 MB for 12 of 40 files&quot;.</extracomment>
        <translation>Cerca de %1 para %2 de %3 arquivos</translation>
    </message>
    <message>
        <source>longest %1</source>
        <extracomment>The length of the longest file of a list.</extracomment>
        <translation>o mais longo %1</translation>
    </message>
</context>
<context>
    <name>BatchStore</name>
    <message>
        <source>The saved list (%1) could not be read: %2. It was left where it is.</source>
        <translation>Não foi possível ler a lista salva (%1): %2. Ela foi mantida onde está.</translation>
    </message>
    <message>
        <source>The saved list could not be read (%1). It was kept as %2.</source>
        <translation>Não foi possível ler a lista salva (%1). Ela foi guardada como %2.</translation>
    </message>
    <message>
        <source>The saved list (%1) could not be opened: %2.</source>
        <translation>Não foi possível abrir a lista salva (%1): %2.</translation>
    </message>
</context>
<context>
    <name>ChoiceCheck</name>
    <message>
        <source>Nothing is encoded: Same as source copies as it is.</source>
        <translation>Nada é codificado: “Igual à origem” copia tudo como está.</translation>
    </message>
    <message>
        <source>%1 has no quality levels.</source>
        <translation>%1 não tem níveis de qualidade.</translation>
    </message>
    <message>
        <source>No video is written.</source>
        <translation>Nenhum vídeo é gravado.</translation>
    </message>
    <message>
        <source>Same as source copies the picture as it is: its size cannot change.</source>
        <translation>“Igual à origem” copia a imagem como está: o tamanho dela não pode mudar.</translation>
    </message>
    <message>
        <source>The part starts at %1, the nearest keyframe.</source>
        <translation>A parte começa em %1, o quadro-chave mais próximo.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Write the size limit in MB, such as 25 or 8.5.</source>
        <translation>Escreva o limite de tamanho em MB, por exemplo 25 ou 8,5.</translation>
    </message>
    <message>
        <source>%1 cannot be held to a size.</source>
        <translation>%1 não pode ser limitado a um tamanho.</translation>
    </message>
    <message>
        <source>A size limit needs the video encoded: choose a video codec.</source>
        <translation>Um limite de tamanho exige codificar o vídeo: escolha um codec de vídeo.</translation>
    </message>
    <message>
        <source>The source has no video to hold to a size.</source>
        <translation>A origem não tem vídeo para limitar a um tamanho.</translation>
    </message>
    <message>
        <source>The source&apos;s length is unknown, so it cannot be held to a size.</source>
        <translation>A duração da origem é desconhecida, então não pode ser limitada a um tamanho.</translation>
    </message>
    <message>
        <source>The audio&apos;s size is not known before converting: choose an audio codec.</source>
        <translation>O tamanho do áudio não é conhecido antes de converter: escolha um codec de áudio.</translation>
    </message>
    <message>
        <source>Too small for this file: at least %1.</source>
        <translation>Pequeno demais para este arquivo: pelo menos %1.</translation>
    </message>
    <message>
        <source>The copy starts at %1 with damaged pictures. Choose a video codec.</source>
        <translation>A cópia começa em %1 com imagens danificadas. Escolha um codec de vídeo.</translation>
    </message>
</context>
<context>
    <name>ChoicesPanel</name>
    <message>
        <source>Container:</source>
        <translation>Contêiner:</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Contêiner</translation>
    </message>
    <message>
        <source>Video codec:</source>
        <translation>Codec de vídeo:</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Codec de vídeo</translation>
    </message>
    <message>
        <source>Audio codec:</source>
        <translation>Codec de áudio:</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Codec de áudio</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Picture size:</source>
        <translation>Resolução:</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>Part:</source>
        <translation>Parte:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
</context>
<context>
    <name>CodecList</name>
    <message>
        <source>Same as source</source>
        <translation>Igual à origem</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
</context>
<context>
    <name>CodecNote</name>
    <message>
        <source>Cannot go into %1</source>
        <translation>Não suportado em %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The file to convert.</source>
        <translation>O arquivo a converter.</translation>
    </message>
</context>
<context>
    <name>ConversionController</name>
    <message>
        <source>Conversion failed</source>
        <translation>Falha na conversão</translation>
    </message>
    <message>
        <source>The destination is the same file as the source. Choose another destination.</source>
        <translation>O destino é o mesmo arquivo que a origem. Escolha outro destino.</translation>
    </message>
    <message>
        <source>Conversion done</source>
        <translation>Conversão concluída</translation>
    </message>
    <message>
        <source>The conversion completed successfully.</source>
        <translation>A conversão foi concluída com sucesso.</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 está pronto.</translation>
    </message>
    <message>
        <source>Quillrun ended before the conversion was complete.</source>
        <translation>O Quillrun terminou antes de a conversão ser concluída.</translation>
    </message>
    <message>
        <source>Quillrun not found.</source>
        <translation>Quillrun não encontrado.</translation>
    </message>
    <message>
        <source>The size limit is too small for this file.</source>
        <translation>O limite de tamanho é pequeno demais para este arquivo.</translation>
    </message>
</context>
<context>
    <name>DesktopSession</name>
    <message>
        <source>Converting a file</source>
        <translation>Convertendo um arquivo</translation>
    </message>
    <message>
        <source>Show Ostrevan</source>
        <translation>Mostrar o Ostrevan</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Show output</source>
        <translation>Mostrar a saída</translation>
    </message>
</context>
<context>
    <name>FailureExplanation</name>
    <message>
        <source>The source file %1 was not found. It may have been moved or deleted; choose it again.</source>
        <translation>O arquivo de origem %1 não foi encontrado. Ele pode ter sido movido ou excluído; escolha-o novamente.</translation>
    </message>
    <message>
        <source>You may not read the source file %1. Choose a file you may read, or change its permissions.</source>
        <translation>Você não tem permissão para ler o arquivo de origem %1. Escolha um arquivo que possa ler ou altere as permissões dele.</translation>
    </message>
    <message>
        <source>%1 is not a video or sound file that can be converted, or it is damaged. Choose another source.</source>
        <translation>%1 não é um arquivo de vídeo ou som que possa ser convertido, ou está danificado. Escolha outra origem.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose another folder for the converted file.</source>
        <translation>A pasta %1 não existe. Escolha outra pasta para o arquivo convertido.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1. Choose another folder for the converted file.</source>
        <translation>Você não tem permissão para gravar na pasta %1. Escolha outra pasta para o arquivo convertido.</translation>
    </message>
    <message>
        <source>The folder %1 is on a read-only disk. Choose another folder for the converted file.</source>
        <translation>A pasta %1 está em um disco somente leitura. Escolha outra pasta para o arquivo convertido.</translation>
    </message>
    <message>
        <source>The disk is full: %1 could not be written. Free some space, or choose a folder on another disk.</source>
        <translation>O disco está cheio: não foi possível gravar %1. Libere espaço ou escolha uma pasta em outro disco.</translation>
    </message>
    <message>
        <source>The destination %1 has no extension to tell its format. Choose a container from the list, such as .mkv.</source>
        <translation>O destino %1 não tem uma extensão que indique o formato. Escolha um contêiner da lista, como .mkv.</translation>
    </message>
    <message>
        <source>The converter does not know the %1 format. Choose a container from the list, such as .mkv.</source>
        <translation>O conversor não conhece o formato %1. Escolha um contêiner da lista, como .mkv.</translation>
    </message>
    <message>
        <source>The converter, Quillrun, could not be started. Reinstall Ostrevan to put it back.</source>
        <translation>Não foi possível iniciar o conversor, Quillrun. Reinstale o Ostrevan para restaurá-lo.</translation>
    </message>
    <message>
        <source>The converter, Quillrun, crashed again and again while converting %1. Try once more; if it keeps crashing, the source may be damaged.</source>
        <translation>O conversor, Quillrun, travou repetidas vezes ao converter %1. Tente mais uma vez; se continuar travando, a origem pode estar danificada.</translation>
    </message>
    <message>
        <source>The converter stopped with an error while converting %1. Its output may say why.</source>
        <translation>O conversor parou com um erro ao converter %1. A saída dele pode indicar o motivo.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold the source&apos;s video as it is. Choose a video codec, or the %2 container.</source>
        <translation>O formato %1 não comporta o vídeo da origem como está. Escolha um codec de vídeo ou o contêiner %2.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold the source&apos;s audio as it is. Choose an audio codec, or the %2 container.</source>
        <translation>O formato %1 não comporta o áudio da origem como está. Escolha um codec de áudio ou o contêiner %2.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold the source&apos;s streams as they are. Choose other codecs, or the %2 container.</source>
        <translation>O formato %1 não comporta as faixas da origem como estão. Escolha outros codecs ou o contêiner %2.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold %2 video or %3 audio.</source>
        <translation>O formato %1 não comporta vídeo %2 nem áudio %3.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold %2 video.</source>
        <translation>O formato %1 não comporta vídeo %2.</translation>
    </message>
    <message>
        <source>The %1 format cannot hold %2 audio.</source>
        <translation>O formato %1 não comporta áudio %2.</translation>
    </message>
    <message>
        <source>None for video</source>
        <translation>“Nenhum” para o vídeo</translation>
    </message>
    <message>
        <source>None for audio</source>
        <translation>“Nenhum” para o áudio</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Choose %1, or the %2 container.</source>
        <translation>Escolha %1 ou o contêiner %2.</translation>
    </message>
    <message>
        <source>Choose %1.</source>
        <translation>Escolha %1.</translation>
    </message>
    <message>
        <source>Choose the %1 container.</source>
        <translation>Escolha o contêiner %1.</translation>
    </message>
    <message>
        <source>Video and audio are both set to None, so there is nothing to write. Choose a codec for either.</source>
        <translation>Vídeo e áudio estão ambos em “Nenhum”, então não há nada para gravar. Escolha um codec para um deles.</translation>
    </message>
    <message>
        <source>The %1 format holds no video, and audio is set to None. Choose an audio codec, or the %2 container.</source>
        <translation>O formato %1 não comporta vídeo, e o áudio está em “Nenhum”. Escolha um codec de áudio ou o contêiner %2.</translation>
    </message>
    <message>
        <source>The %1 format holds no audio, and video is set to None. Choose a video codec, or the %2 container.</source>
        <translation>O formato %1 não comporta áudio, e o vídeo está em “Nenhum”. Escolha um codec de vídeo ou o contêiner %2.</translation>
    </message>
    <message>
        <source>The source %1 has no video, and audio is set to None. Choose an audio codec.</source>
        <translation>A origem %1 não tem vídeo, e o áudio está em “Nenhum”. Escolha um codec de áudio.</translation>
    </message>
    <message>
        <source>The source %1 has no audio, and video is set to None. Choose a video codec.</source>
        <translation>A origem %1 não tem áudio, e o vídeo está em “Nenhum”. Escolha um codec de vídeo.</translation>
    </message>
    <message>
        <source>The source %1 has no video or audio to write to %2. Choose another source.</source>
        <translation>A origem %1 não tem vídeo nem áudio para gravar em %2. Escolha outra origem.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a file or folder named in a sentence</comment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 came out larger than the size limit, so it was not kept. Choose a larger limit or a smaller picture size.</source>
        <translation>%1 ficou maior que o limite de tamanho, então não foi mantido. Escolha um limite maior ou um tamanho de imagem menor.</translation>
    </message>
</context>
<context>
    <name>FileFields</name>
    <message>
        <source>Source File:</source>
        <translation>Origem:</translation>
    </message>
    <message>
        <source>Enter source file name</source>
        <translation>Nome do arquivo de origem</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>Arquivo de origem</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Browse for the source file</source>
        <translation>Escolher o arquivo de origem</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Salvar em:</translation>
    </message>
    <message>
        <source>Destination File:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Beside each source</source>
        <translation>Ao lado de cada origem</translation>
    </message>
    <message>
        <source>Enter destination file name</source>
        <translation>Nome do arquivo de destino</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Destination file</source>
        <translation>Arquivo de destino</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>Escolher a pasta de destino</translation>
    </message>
    <message>
        <source>Browse for the destination file</source>
        <translation>Escolher o arquivo de destino</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Show output</source>
        <translation>Mostrar saída</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
</context>
<context>
    <name>FolderDlg</name>
    <message>
        <source>Choose the destination folder</source>
        <translation>Escolher a pasta de destino</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>English</source>
        <translation>inglês</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francês</translation>
    </message>
    <message>
        <source>German</source>
        <translation>alemão</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>espanhol</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>italiano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>português</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>russo</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>chinês</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>japonês</translation>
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
        <translation>holandês</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>sueco</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>dinamarquês</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>finlandês</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>polonês</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>tcheco</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>húngaro</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>grego</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>turco</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>hebraico</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>ucraniano</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>romeno</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>catalão</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>tailandês</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>vietnamita</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>indonésio</translation>
    </message>
</context>
<context>
    <name>ListKeeping</name>
    <message>
        <source>List not restored</source>
        <translation>Lista não restaurada</translation>
    </message>
</context>
<context>
    <name>ListPanel</name>
    <message numerus="yes">
        <source>%n left out, not media</source>
        <extracomment>Files of a folder that are not media and were not added.</extracomment>
        <translation>
            <numerusform>%n deixado de fora, não é mídia</numerusform>
            <numerusform>%n deixados de fora, não são mídia</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The column that says what a file holds: its length, its video and audio.</extracomment>
        <translation>Conteúdo</translation>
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
        <translation>Grava %1 · vídeo: %2 · áudio: %3</translation>
    </message>
</context>
<context>
    <name>ListSummary</name>
    <message>
        <source>None converted</source>
        <extracomment>Not one file of a list&apos;s run was converted.</extracomment>
        <translation>Nenhum convertido</translation>
    </message>
    <message numerus="yes">
        <source>All %n converted</source>
        <extracomment>Every file of a list&apos;s run was converted (&quot;All 40 converted&quot;).</extracomment>
        <translation>
            <numerusform>%n convertido</numerusform>
            <numerusform>Todos os %n convertidos</numerusform>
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
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 failed</source>
        <extracomment>A failed file of a list, named; or named, then why it failed.</extracomment>
        <translation>Falha em %1</translation>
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
        <translation>%1% · %2</translation>
    </message>
    <message>
        <source>Ostrevan</source>
        <translation>Ostrevan</translation>
    </message>
    <message>
        <source>Paused · %1 % · %2</source>
        <translation>Pausado · %1% · %2</translation>
    </message>
</context>
<context>
    <name>OpenFileDlg</name>
    <message>
        <source>Media Files (%1)</source>
        <translation>Arquivos de mídia (%1)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
</context>
<context>
    <name>OutputDlg</name>
    <message>
        <source>Output of the converter tool</source>
        <translation>Saída do conversor</translation>
    </message>
    <message>
        <source>Wrap lines</source>
        <translation>Quebrar linhas</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copiar tudo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>PartTimes</name>
    <message>
        <source>&quot;%1&quot; is not a time: write it as h:mm:ss, m:ss or seconds.</source>
        <translation>“%1” não é um tempo: escreva como h:mm:ss, m:ss ou em segundos.</translation>
    </message>
    <message>
        <source>The part ends before it starts: From must come before To.</source>
        <translation>A parte termina antes de começar: “De” deve vir antes de “Até”.</translation>
    </message>
    <message>
        <source>The source&apos;s length is unknown, so no part of it can be cut.</source>
        <translation>A duração da origem é desconhecida, então nenhuma parte dela pode ser cortada.</translation>
    </message>
    <message>
        <source>The source is only %1 long: From is past its end.</source>
        <translation>A origem tem só %1: “De” fica depois do fim.</translation>
    </message>
    <message>
        <source>The source is only %1 long: the part runs to its end.</source>
        <translation>A origem tem só %1: a parte vai até o fim.</translation>
    </message>
</context>
<context>
    <name>ProgressStrip</name>
    <message>
        <source>Conversion progress</source>
        <translation>Progresso da conversão</translation>
    </message>
</context>
<context>
    <name>PromptDlg</name>
    <message>
        <source>Confirm overwrite</source>
        <translation>Confirmar substituição</translation>
    </message>
    <message>
        <source>The destination file already exists. Do you want to replace it?</source>
        <translation>O arquivo de destino já existe. Deseja substituí-lo?</translation>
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
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Reduzida</translation>
    </message>
    <message>
        <source>Size limit</source>
        <translation>Limite de tamanho</translation>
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
        <translation>Continuar a lista</translation>
    </message>
    <message>
        <source>Pause the list</source>
        <translation>Pausar a lista</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>The specified source file doesn&apos;t exists.</source>
        <translation>O arquivo de origem indicado não existe.</translation>
    </message>
</context>
<context>
    <name>RunStatus</name>
    <message>
        <source>%1 converted</source>
        <translation>Convertido: %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <translation>%1 · faltam %2</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <extracomment>A list&apos;s run on the progress bar: files that have ended (converted or failed) of the run&apos;s files, then its percent (&quot;3 of 12 · 42 %&quot;).</extracomment>
        <translation>%1 de %2 · %3</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <extracomment>A paused list&apos;s run on the progress bar (&quot;Paused · 3 of 12 · 42 %&quot;).</extracomment>
        <translation>Pausado · %1</translation>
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
        <translation>Cerca de %1</translation>
    </message>
    <message>
        <source>Size not known before converting</source>
        <translation>Tamanho desconhecido antes da conversão</translation>
    </message>
    <message>
        <source>At most %1</source>
        <translation>No máximo %1</translation>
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
        <translation>Limite de tamanho em MB</translation>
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
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>This file does not exist.</source>
        <translation>Este arquivo não existe.</translation>
    </message>
    <message>
        <source>Quillrun cannot read this file: it is not a video or audio file it knows.</source>
        <translation>O Quillrun não consegue ler este arquivo: não é um arquivo de vídeo ou áudio que ele conheça.</translation>
    </message>
    <message>
        <source>This file may not be read (permission denied).</source>
        <translation>Este arquivo não pode ser lido (permissão negada).</translation>
    </message>
    <message>
        <source>Quillrun not found.</source>
        <translation>Quillrun não encontrado.</translation>
    </message>
    <message>
        <source>Quillrun took too long to read this file.</source>
        <translation>O Quillrun demorou demais para ler este arquivo.</translation>
    </message>
    <message>
        <source>Quillrun cannot read this file.</source>
        <translation>O Quillrun não consegue ler este arquivo.</translation>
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
            <numerusform>%n faixa de áudio: %1</numerusform>
            <numerusform>%n faixas de áudio: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>1 subtitle: %1</source>
        <translation>1 legenda: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitles: %1</source>
        <translation>
            <numerusform>%n legenda: %1</numerusform>
            <numerusform>%n legendas: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>cover picture</source>
        <translation>imagem de capa</translation>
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
        <translation>sem vídeo nem áudio</translation>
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
        <translation>Ponto de partida:</translation>
    </message>
    <message>
        <source>Starting point</source>
        <translation>Ponto de partida</translation>
    </message>
</context>
<context>
    <name>StartingPoints</name>
    <message>
        <source>Web and phones</source>
        <translation>Web e celulares</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Keep everything</source>
        <translation>Manter tudo</translation>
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
        <translation>Imagem animada</translation>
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
        <translation>Um arquivo %1 não comporta vídeo. Escolha “Nenhum” para o vídeo ou o contêiner %2.</translation>
    </message>
    <message>
        <source>The %1 holds no audio. Choose None for audio, or the %2 container.</source>
        <translation>Um arquivo %1 não comporta áudio. Escolha “Nenhum” para o áudio ou o contêiner %2.</translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 video as it is. Choose a video codec, or the %3 container.</source>
        <translation>Um arquivo %1 não comporta o vídeo %2 da origem como está. Escolha um codec de vídeo ou o contêiner %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 audio as it is. Choose an audio codec, or the %3 container.</source>
        <translation>Um arquivo %1 não comporta o áudio %2 da origem como está. Escolha um codec de áudio ou o contêiner %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2 video. Choose another video codec, or the %3 container.</source>
        <translation>Um arquivo %1 não comporta vídeo %2. Escolha outro codec de vídeo ou o contêiner %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2 audio. Choose another audio codec, or the %3 container.</source>
        <translation>Um arquivo %1 não comporta áudio %2. Escolha outro codec de áudio ou o contêiner %3.</translation>
    </message>
    <message>
        <source>The converted file lacked the source&apos;s video. Choose another video codec or container.</source>
        <translation>Faltava ao arquivo convertido o vídeo da origem. Escolha outro codec de vídeo ou outro contêiner.</translation>
    </message>
    <message>
        <source>The converted file lacked the source&apos;s audio. Choose another audio codec or container.</source>
        <translation>Faltava ao arquivo convertido o áudio da origem. Escolha outro codec de áudio ou outro contêiner.</translation>
    </message>
    <message>
        <source>The converted file lacked some of the tracks it was to hold. The tool&apos;s output may say why.</source>
        <translation>Faltavam ao arquivo convertido algumas das faixas que ele deveria conter. A saída da ferramenta pode dizer por quê.</translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 video as it is. Choose None for video, or the %3 container.</source>
        <translation>Um arquivo %1 não comporta o vídeo %2 da origem como está. Escolha “Nenhum” para o vídeo ou o contêiner %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 audio as it is. Choose None for audio, or the %3 container.</source>
        <translation>Um arquivo %1 não comporta o áudio %2 da origem como está. Escolha “Nenhum” para o áudio ou o contêiner %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2 video. Choose None for video, or the %3 container.</source>
        <translation>Um arquivo %1 não comporta vídeo %2. Escolha “Nenhum” para o vídeo ou o contêiner %3.</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2 audio. Choose None for audio, or the %3 container.</source>
        <translation>Um arquivo %1 não comporta áudio %2. Escolha “Nenhum” para o áudio ou o contêiner %3.</translation>
    </message>
</context>
<context>
    <name>StreamMapping</name>
    <message>
        <source>The %1 will hold 1 of %2 videos.</source>
        <translation>O arquivo %1 terá 1 de %2 vídeos.</translation>
    </message>
    <message>
        <source>The %1 will hold 1 of %2 audio tracks: the source&apos;s default.</source>
        <translation>O arquivo %1 terá 1 de %2 faixas de áudio: a padrão da origem.</translation>
    </message>
    <message>
        <source>The %1 will hold 1 of %2 audio tracks: %3, the source&apos;s default.</source>
        <translation>O arquivo %1 terá 1 de %2 faixas de áudio: %3, a padrão da origem.</translation>
    </message>
    <message>
        <source>The %1 will not hold the cover picture.</source>
        <translation>O arquivo %1 não terá a imagem de capa.</translation>
    </message>
    <message>
        <source>The %1 will not hold the subtitle.</source>
        <translation>O arquivo %1 não terá a legenda.</translation>
    </message>
    <message>
        <source>The %1 will hold none of the %2 subtitles.</source>
        <translation>O arquivo %1 não terá nenhuma das %2 legendas.</translation>
    </message>
    <message>
        <source>The %1 will hold %2 of %3 subtitles: picture subtitles do not fit.</source>
        <translation>O arquivo %1 terá %2 de %3 legendas: legendas em imagem não são suportadas.</translation>
    </message>
    <message>
        <source>The %1 will hold %2 of %3 subtitles: text subtitles do not fit.</source>
        <translation>O arquivo %1 terá %2 de %3 legendas: legendas em texto não são suportadas.</translation>
    </message>
    <message>
        <source>The %1 will not hold the chapters.</source>
        <translation>O arquivo %1 não terá os capítulos.</translation>
    </message>
    <message numerus="yes">
        <source>The %1 holds %n streams in all: it will hold %2 of %3 videos.</source>
        <translation>
            <numerusform>Um arquivo %1 comporta %n faixa no total: terá %2 de %3 vídeos.</numerusform>
            <numerusform>Um arquivo %1 comporta %n faixas no total: terá %2 de %3 vídeos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 holds %n streams in all: it will hold %2 of %3 audio tracks.</source>
        <translation>
            <numerusform>Um arquivo %1 comporta %n faixa no total: terá %2 de %3 faixas de áudio.</numerusform>
            <numerusform>Um arquivo %1 comporta %n faixas no total: terá %2 de %3 faixas de áudio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 holds %n streams in all: it will hold %2 of %3 subtitles.</source>
        <translation>
            <numerusform>Um arquivo %1 comporta %n faixa no total: terá %2 de %3 legendas.</numerusform>
            <numerusform>Um arquivo %1 comporta %n faixas no total: terá %2 de %3 legendas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Files not converted</source>
        <translation>Arquivos não convertidos</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not converted yet will be offered at the next start.</source>
        <translation>
            <numerusform>%n arquivo ainda não convertido será oferecido na próxima inicialização.</numerusform>
            <numerusform>%n arquivos ainda não convertidos serão oferecidos na próxima inicialização.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unfinished list</source>
        <translation>Lista inacabada</translation>
    </message>
    <message numerus="yes">
        <source>The last session left %n file(s) not converted.</source>
        <translation>
            <numerusform>A última sessão deixou %n arquivo não convertido.</numerusform>
            <numerusform>A última sessão deixou %n arquivos não convertidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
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
        <translation>Lista não salva</translation>
    </message>
    <message>
        <source>The files not converted could not be saved for the next start:
%1

Close anyway and lose them?</source>
        <translation>Não foi possível salvar os arquivos não convertidos para a próxima inicialização:
%1

Fechar mesmo assim e perdê-los?</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Fechar mesmo assim</translation>
    </message>
</context>
</TS>
