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
        <source>Quillrun not found.</source>
        <translation>Quillrun não encontrado.</translation>
    </message>
    <message>
        <source>Conversion done</source>
        <translation>Conversão concluída</translation>
    </message>
    <message>
        <source>The conversion completed successfully.</source>
        <translation>A conversão foi concluída com sucesso.</translation>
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
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>The specified source file doesn&apos;t exists.</source>
        <translation>O arquivo de origem indicado não existe.</translation>
    </message>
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
        <source>Destination File:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Enter destination file name</source>
        <translation>Nome do arquivo de destino</translation>
    </message>
    <message>
        <source>Destination file</source>
        <translation>Arquivo de destino</translation>
    </message>
    <message>
        <source>Browse for the destination file</source>
        <translation>Escolher o arquivo de destino</translation>
    </message>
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
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>OutputDlg</name>
    <message>
        <source>Output of the converter tool</source>
        <translation>Saída do conversor</translation>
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
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Media Files (%1)</source>
        <translation>Arquivos de mídia (%1)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
</context>
</TS>
