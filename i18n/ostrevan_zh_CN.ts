<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AlertDlg</name>
    <message>
        <source>Show in folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Show the tool&apos;s output</source>
        <translation>显示转换工具的输出</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>连接错误</translation>
    </message>
    <message>
        <source>The connection could not be established.</source>
        <translation>无法建立连接。</translation>
    </message>
</context>
<context>
    <name>BatchModel</name>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>正在转换</translation>
    </message>
    <message>
        <source>Done · %1</source>
        <translation>已完成 · %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message numerus="yes">
        <source>All %n files: %1</source>
        <translation>
            <numerusform>全部 %n 个文件：%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files: %2</source>
        <translation>
            <numerusform>%n 个文件中的 %1 个：%2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 more file loses other streams.</source>
        <translation>另有 1 个文件会丢失其他流。</translation>
    </message>
    <message numerus="yes">
        <source>%n more files lose other streams.</source>
        <translation>
            <numerusform>另有 %n 个文件会丢失其他流。</numerusform>
        </translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>A converting row of a paused list, with how far it has come (&quot;Paused · 42 %&quot;).</extracomment>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>已暂停 · %1</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>A row whose file was made.</extracomment>
        <translation>完成</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>A row whose file could not be made.</extracomment>
        <translation>失败</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <extracomment>The head of a list: how many files, then their length and size (&quot;40 files · 1:02:13 · 1.2 GB&quot;).</extracomment>
        <translation>
            <numerusform>%n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>About %1 in all</source>
        <translation>共约 %1</translation>
    </message>
    <message>
        <source>About %1 for %2 of %3 files</source>
        <extracomment>Some files of a list can be sized before converting, others not: &quot;About 120 MB for 12 of 40 files&quot;.</extracomment>
        <translation>%3 个文件中的 %2 个约 %1</translation>
    </message>
    <message>
        <source>longest %1</source>
        <extracomment>The length of the longest file of a list.</extracomment>
        <translation>最长 %1</translation>
    </message>
</context>
<context>
    <name>BatchStore</name>
    <message>
        <source>The saved list (%1) could not be read: %2. It was left where it is.</source>
        <translation>无法读取已保存的列表（%1）：%2。该文件保留在原处。</translation>
    </message>
    <message>
        <source>The saved list could not be read (%1). It was kept as %2.</source>
        <translation>无法读取已保存的列表（%1）。该文件已保留为 %2。</translation>
    </message>
    <message>
        <source>The saved list (%1) could not be opened: %2.</source>
        <translation>无法打开已保存的列表（%1）：%2。</translation>
    </message>
</context>
<context>
    <name>ChoiceCheck</name>
    <message>
        <source>Nothing is encoded: Same as source copies as it is.</source>
        <translation>没有任何内容需要编码：“与源文件相同”会原样复制。</translation>
    </message>
    <message>
        <source>%1 has no quality levels.</source>
        <translation>%1 没有质量等级。</translation>
    </message>
    <message>
        <source>No video is written.</source>
        <translation>不写入视频。</translation>
    </message>
    <message>
        <source>Same as source copies the picture as it is: its size cannot change.</source>
        <translation>“与源文件相同”会原样复制画面：无法改变其尺寸。</translation>
    </message>
    <message>
        <source>The part starts at %1, the nearest keyframe.</source>
        <translation>片段从 %1 开始，即最近的关键帧。</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Write the size limit in MB, such as 25 or 8.5.</source>
        <translation>请以 MB 为单位填写大小上限，例如 25 或 8.5。</translation>
    </message>
    <message>
        <source>%1 cannot be held to a size.</source>
        <translation>%1 无法限制在指定大小内。</translation>
    </message>
    <message>
        <source>A size limit needs the video encoded: choose a video codec.</source>
        <translation>限制大小需要重新编码视频：请选择一种视频编码。</translation>
    </message>
    <message>
        <source>The source has no video to hold to a size.</source>
        <translation>源文件没有可限制大小的视频。</translation>
    </message>
    <message>
        <source>The source&apos;s length is unknown, so it cannot be held to a size.</source>
        <translation>源文件时长未知，无法限制大小。</translation>
    </message>
    <message>
        <source>The audio&apos;s size is not known before converting: choose an audio codec.</source>
        <translation>转换前无法得知音频大小：请选择一种音频编码。</translation>
    </message>
    <message>
        <source>Too small for this file: at least %1.</source>
        <translation>对此文件而言太小：至少需要 %1。</translation>
    </message>
    <message>
        <source>The copy starts at %1 with damaged pictures. Choose a video codec.</source>
        <translation>副本将从 %1 开始，开头的画面已损坏。请选择一种视频编码。</translation>
    </message>
</context>
<context>
    <name>ChoicesPanel</name>
    <message>
        <source>Container:</source>
        <translation>容器：</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>容器</translation>
    </message>
    <message>
        <source>Video codec:</source>
        <translation>视频编码：</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>视频编码</translation>
    </message>
    <message>
        <source>Audio codec:</source>
        <translation>音频编码：</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>音频编码</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>质量：</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Picture size:</source>
        <translation>画面尺寸：</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>画面尺寸</translation>
    </message>
    <message>
        <source>Part:</source>
        <translation>片段：</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>To</source>
        <translation>到</translation>
    </message>
</context>
<context>
    <name>CodecList</name>
    <message>
        <source>Same as source</source>
        <translation>与源文件相同</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>CodecNote</name>
    <message>
        <source>Cannot go into %1</source>
        <translation>%1 不支持此编码</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The file to convert.</source>
        <translation>要转换的文件。</translation>
    </message>
</context>
<context>
    <name>ConversionController</name>
    <message>
        <source>Conversion failed</source>
        <translation>转换失败</translation>
    </message>
    <message>
        <source>The destination is the same file as the source. Choose another destination.</source>
        <translation>目标文件与源文件是同一个文件。请选择其他目标文件。</translation>
    </message>
    <message>
        <source>Conversion done</source>
        <translation>转换完成</translation>
    </message>
    <message>
        <source>The conversion completed successfully.</source>
        <translation>转换已成功完成。</translation>
    </message>
    <message>
        <source>%1 is ready.</source>
        <translation>%1 已就绪。</translation>
    </message>
    <message>
        <source>Quillrun ended before the conversion was complete.</source>
        <translation>Quillrun 在转换完成前就结束了。</translation>
    </message>
    <message>
        <source>Quillrun not found.</source>
        <translation>找不到 Quillrun。</translation>
    </message>
    <message>
        <source>The size limit is too small for this file.</source>
        <translation>大小上限对此文件而言太小。</translation>
    </message>
</context>
<context>
    <name>DesktopSession</name>
    <message>
        <source>Converting a file</source>
        <translation>正在转换文件</translation>
    </message>
    <message>
        <source>Show Ostrevan</source>
        <translation>显示 Ostrevan</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Show output</source>
        <translation>显示输出</translation>
    </message>
</context>
<context>
    <name>FailureExplanation</name>
    <message>
        <source>The source file %1 was not found. It may have been moved or deleted; choose it again.</source>
        <translation>找不到源文件 %1。它可能已被移动或删除；请重新选择。</translation>
    </message>
    <message>
        <source>You may not read the source file %1. Choose a file you may read, or change its permissions.</source>
        <translation>您没有读取源文件 %1 的权限。请选择您可以读取的文件，或更改其权限。</translation>
    </message>
    <message>
        <source>%1 is not a video or sound file that can be converted, or it is damaged. Choose another source.</source>
        <translation>%1 不是可转换的视频或音频文件，或者已损坏。请选择其他源文件。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose another folder for the converted file.</source>
        <translation>文件夹 %1 不存在。请为转换后的文件选择其他文件夹。</translation>
    </message>
    <message>
        <source>You may not write to the folder %1. Choose another folder for the converted file.</source>
        <translation>您没有写入文件夹 %1 的权限。请为转换后的文件选择其他文件夹。</translation>
    </message>
    <message>
        <source>The folder %1 is on a read-only disk. Choose another folder for the converted file.</source>
        <translation>文件夹 %1 位于只读磁盘上。请为转换后的文件选择其他文件夹。</translation>
    </message>
    <message>
        <source>The disk is full: %1 could not be written. Free some space, or choose a folder on another disk.</source>
        <translation>磁盘已满：无法写入 %1。请释放一些空间，或选择其他磁盘上的文件夹。</translation>
    </message>
    <message>
        <source>The destination %1 has no extension to tell its format. Choose a container from the list, such as .mkv.</source>
        <translation>目标文件 %1 没有表明格式的扩展名。请从列表中选择一种容器，例如 .mkv。</translation>
    </message>
    <message>
        <source>The converter does not know the %1 format. Choose a container from the list, such as .mkv.</source>
        <translation>转换工具不认识 %1 格式。请从列表中选择一种容器，例如 .mkv。</translation>
    </message>
    <message>
        <source>The converter, Quillrun, could not be started. Reinstall Ostrevan to put it back.</source>
        <translation>无法启动转换工具 Quillrun。请重新安装 Ostrevan 以恢复它。</translation>
    </message>
    <message>
        <source>The converter, Quillrun, crashed again and again while converting %1. Try once more; if it keeps crashing, the source may be damaged.</source>
        <translation>转换工具 Quillrun 在转换 %1 时反复崩溃。请再试一次；如果仍然崩溃，源文件可能已损坏。</translation>
    </message>
    <message>
        <source>The converter stopped with an error while converting %1. Its output may say why.</source>
        <translation>转换工具在转换 %1 时因错误而停止。其输出中可能说明了原因。</translation>
    </message>
    <message>
        <source>The %1 format cannot hold the source&apos;s video as it is. Choose a video codec, or the %2 container.</source>
        <translation>%1 格式无法原样容纳源文件的视频。请选择一种视频编码，或选择 %2 容器。</translation>
    </message>
    <message>
        <source>The %1 format cannot hold the source&apos;s audio as it is. Choose an audio codec, or the %2 container.</source>
        <translation>%1 格式无法原样容纳源文件的音频。请选择一种音频编码，或选择 %2 容器。</translation>
    </message>
    <message>
        <source>The %1 format cannot hold the source&apos;s streams as they are. Choose other codecs, or the %2 container.</source>
        <translation>%1 格式无法原样容纳源文件的流。请选择其他编码，或选择 %2 容器。</translation>
    </message>
    <message>
        <source>The %1 format cannot hold %2 video or %3 audio.</source>
        <translation>%1 格式既不支持 %2 视频，也不支持 %3 音频。</translation>
    </message>
    <message>
        <source>The %1 format cannot hold %2 video.</source>
        <translation>%1 格式不支持 %2 视频。</translation>
    </message>
    <message>
        <source>The %1 format cannot hold %2 audio.</source>
        <translation>%1 格式不支持 %2 音频。</translation>
    </message>
    <message>
        <source>None for video</source>
        <translation>视频选“无”</translation>
    </message>
    <message>
        <source>None for audio</source>
        <translation>音频选“无”</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>Choose %1, or the %2 container.</source>
        <translation>请选择 %1，或选择 %2 容器。</translation>
    </message>
    <message>
        <source>Choose %1.</source>
        <translation>请选择 %1。</translation>
    </message>
    <message>
        <source>Choose the %1 container.</source>
        <translation>请选择 %1 容器。</translation>
    </message>
    <message>
        <source>Video and audio are both set to None, so there is nothing to write. Choose a codec for either.</source>
        <translation>视频和音频都设为“无”，因此没有可写入的内容。请至少为其中之一选择编码。</translation>
    </message>
    <message>
        <source>The %1 format holds no video, and audio is set to None. Choose an audio codec, or the %2 container.</source>
        <translation>%1 格式不含视频，而音频设为“无”。请选择一种音频编码，或选择 %2 容器。</translation>
    </message>
    <message>
        <source>The %1 format holds no audio, and video is set to None. Choose a video codec, or the %2 container.</source>
        <translation>%1 格式不含音频，而视频设为“无”。请选择一种视频编码，或选择 %2 容器。</translation>
    </message>
    <message>
        <source>The source %1 has no video, and audio is set to None. Choose an audio codec.</source>
        <translation>源文件 %1 没有视频，而音频设为“无”。请选择一种音频编码。</translation>
    </message>
    <message>
        <source>The source %1 has no audio, and video is set to None. Choose a video codec.</source>
        <translation>源文件 %1 没有音频，而视频设为“无”。请选择一种视频编码。</translation>
    </message>
    <message>
        <source>The source %1 has no video or audio to write to %2. Choose another source.</source>
        <translation>源文件 %1 没有可写入 %2 的视频或音频。请选择其他源文件。</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a file or folder named in a sentence</comment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 came out larger than the size limit, so it was not kept. Choose a larger limit or a smaller picture size.</source>
        <translation>%1 超出了大小上限，因此未保留。请选择更大的上限或更小的画面尺寸。</translation>
    </message>
</context>
<context>
    <name>FileFields</name>
    <message>
        <source>Source File:</source>
        <translation>源文件：</translation>
    </message>
    <message>
        <source>Enter source file name</source>
        <translation>输入源文件名</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>源文件</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览…</translation>
    </message>
    <message>
        <source>Browse for the source file</source>
        <translation>浏览源文件</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>目标文件夹：</translation>
    </message>
    <message>
        <source>Destination File:</source>
        <translation>目标文件：</translation>
    </message>
    <message>
        <source>Beside each source</source>
        <translation>放在各源文件旁</translation>
    </message>
    <message>
        <source>Enter destination file name</source>
        <translation>输入目标文件名</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>目标文件夹</translation>
    </message>
    <message>
        <source>Destination file</source>
        <translation>目标文件</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>浏览目标文件夹</translation>
    </message>
    <message>
        <source>Browse for the destination file</source>
        <translation>浏览目标文件</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Show output</source>
        <translation>显示输出</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
</context>
<context>
    <name>FolderDlg</name>
    <message>
        <source>Choose the destination folder</source>
        <translation>选择目标文件夹</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯语</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>印地语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典语</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>丹麦语</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>芬兰语</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>捷克语</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>匈牙利语</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>希腊语</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>土耳其语</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>希伯来语</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>乌克兰语</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>罗马尼亚语</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>加泰罗尼亚语</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>泰语</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>越南语</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>印尼语</translation>
    </message>
</context>
<context>
    <name>ListKeeping</name>
    <message>
        <source>List not restored</source>
        <translation>列表未恢复</translation>
    </message>
</context>
<context>
    <name>ListPanel</name>
    <message numerus="yes">
        <source>%n left out, not media</source>
        <extracomment>Files of a folder that are not media and were not added.</extracomment>
        <translation>
            <numerusform>%n 个非媒体文件未添加</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>The column that says what a file holds: its length, its video and audio.</extracomment>
        <translation>内容</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The column with the new file&apos;s size, or why it could not be made.</extracomment>
        <translation>结果</translation>
    </message>
    <message>
        <source>Writes %1 · video: %2 · audio: %3</source>
        <extracomment>What every file of a list is written as: &quot;Writes .mkv · video: H.264 · audio: AAC&quot;.</extracomment>
        <translation>写为 %1 · 视频：%2 · 音频：%3</translation>
    </message>
</context>
<context>
    <name>ListSummary</name>
    <message>
        <source>None converted</source>
        <extracomment>Not one file of a list&apos;s run was converted.</extracomment>
        <translation>没有文件转换成功</translation>
    </message>
    <message numerus="yes">
        <source>All %n converted</source>
        <extracomment>Every file of a list&apos;s run was converted (&quot;All 40 converted&quot;).</extracomment>
        <translation>
            <numerusform>全部 %n 个已转换</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n converted</source>
        <extracomment>Files converted of a list&apos;s run (&quot;38 of 40 converted&quot;).</extracomment>
        <translation>
            <numerusform>已转换 %1 个，共 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>After the failed files named one by one: how many more failed.</extracomment>
        <translation>
            <numerusform>另有 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 failed</source>
        <extracomment>A failed file of a list, named; or named, then why it failed.</extracomment>
        <translation>%1 转换失败</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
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
        <translation>已暂停 · %1% · %2</translation>
    </message>
</context>
<context>
    <name>OpenFileDlg</name>
    <message>
        <source>Media Files (%1)</source>
        <translation>媒体文件 (%1)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
</context>
<context>
    <name>OutputDlg</name>
    <message>
        <source>Output of the converter tool</source>
        <translation>转换工具的输出</translation>
    </message>
    <message>
        <source>Wrap lines</source>
        <translation>自动换行</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>全部复制</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>PartTimes</name>
    <message>
        <source>&quot;%1&quot; is not a time: write it as h:mm:ss, m:ss or seconds.</source>
        <translation>“%1”不是时间：请写成 h:mm:ss、m:ss 或秒数。</translation>
    </message>
    <message>
        <source>The part ends before it starts: From must come before To.</source>
        <translation>片段在开始之前就结束了：“从”必须早于“到”。</translation>
    </message>
    <message>
        <source>The source&apos;s length is unknown, so no part of it can be cut.</source>
        <translation>源文件的时长未知，无法截取其中的片段。</translation>
    </message>
    <message>
        <source>The source is only %1 long: From is past its end.</source>
        <translation>源文件只有 %1 长：“从”超出了它的结尾。</translation>
    </message>
    <message>
        <source>The source is only %1 long: the part runs to its end.</source>
        <translation>源文件只有 %1 长：片段将持续到结尾。</translation>
    </message>
</context>
<context>
    <name>ProgressStrip</name>
    <message>
        <source>Conversion progress</source>
        <translation>转换进度</translation>
    </message>
</context>
<context>
    <name>PromptDlg</name>
    <message>
        <source>Confirm overwrite</source>
        <translation>确认覆盖</translation>
    </message>
    <message>
        <source>The destination file already exists. Do you want to replace it?</source>
        <translation>目标文件已存在。要替换它吗？</translation>
    </message>
</context>
<context>
    <name>QualityList</name>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Size limit</source>
        <translation>大小上限</translation>
    </message>
</context>
<context>
    <name>RunButtons</name>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Go on with the list</source>
        <translation>继续列表</translation>
    </message>
    <message>
        <source>Pause the list</source>
        <translation>暂停列表</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>The specified source file doesn&apos;t exists.</source>
        <translation>指定的源文件不存在。</translation>
    </message>
</context>
<context>
    <name>RunStatus</name>
    <message>
        <source>%1 converted</source>
        <translation>已转换 %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <translation>%1 · 剩余 %2</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <extracomment>A list&apos;s run on the progress bar: files that have ended (converted or failed) of the run&apos;s files, then its percent (&quot;3 of 12 · 42 %&quot;).</extracomment>
        <translation>%1/%2 · %3</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <extracomment>A paused list&apos;s run on the progress bar (&quot;Paused · 3 of 12 · 42 %&quot;).</extracomment>
        <translation>已暂停 · %1</translation>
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
        <translation>约 %1</translation>
    </message>
    <message>
        <source>Size not known before converting</source>
        <translation>转换前无法得知大小</translation>
    </message>
    <message>
        <source>At most %1</source>
        <translation>最多 %1</translation>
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
        <translation>大小上限（MB）</translation>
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
        <translation>未知</translation>
    </message>
    <message>
        <source>This file does not exist.</source>
        <translation>此文件不存在。</translation>
    </message>
    <message>
        <source>Quillrun cannot read this file: it is not a video or audio file it knows.</source>
        <translation>Quillrun 无法读取此文件：它不是 Quillrun 认识的视频或音频文件。</translation>
    </message>
    <message>
        <source>This file may not be read (permission denied).</source>
        <translation>无法读取此文件（权限被拒绝）。</translation>
    </message>
    <message>
        <source>Quillrun not found.</source>
        <translation>找不到 Quillrun。</translation>
    </message>
    <message>
        <source>Quillrun took too long to read this file.</source>
        <translation>Quillrun 读取此文件的时间过长。</translation>
    </message>
    <message>
        <source>Quillrun cannot read this file.</source>
        <translation>Quillrun 无法读取此文件。</translation>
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
            <numerusform>%n 条音轨：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>1 subtitle: %1</source>
        <translation>1 条字幕：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n subtitles: %1</source>
        <translation>
            <numerusform>%n 条字幕：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>cover picture</source>
        <translation>封面图片</translation>
    </message>
    <message>
        <source>1 chapter</source>
        <translation>1 个章节</translation>
    </message>
    <message numerus="yes">
        <source>%n chapters</source>
        <translation>
            <numerusform>%n 个章节</numerusform>
        </translation>
    </message>
    <message>
        <source>no video or audio</source>
        <translation>无视频或音频</translation>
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
        <translation>起点：</translation>
    </message>
    <message>
        <source>Starting point</source>
        <translation>起点</translation>
    </message>
</context>
<context>
    <name>StartingPoints</name>
    <message>
        <source>Web and phones</source>
        <translation>网页和手机</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>更小</translation>
    </message>
    <message>
        <source>Keep everything</source>
        <translation>全部保留</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>Animated picture</source>
        <translation>动图</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>StreamCheck</name>
    <message>
        <source>The %1 holds no video. Choose None for video, or the %2 container.</source>
        <translation>%1 文件不能容纳视频。请将视频设为“无”，或选择 %2 容器。</translation>
    </message>
    <message>
        <source>The %1 holds no audio. Choose None for audio, or the %2 container.</source>
        <translation>%1 文件不能容纳音频。请将音频设为“无”，或选择 %2 容器。</translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 video as it is. Choose a video codec, or the %3 container.</source>
        <translation>%1 文件无法原样容纳源文件的 %2 视频。请选择一种视频编码，或选择 %3 容器。</translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 audio as it is. Choose an audio codec, or the %3 container.</source>
        <translation>%1 文件无法原样容纳源文件的 %2 音频。请选择一种音频编码，或选择 %3 容器。</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2 video. Choose another video codec, or the %3 container.</source>
        <translation>%1 文件不能容纳 %2 视频。请选择其他视频编码，或选择 %3 容器。</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2 audio. Choose another audio codec, or the %3 container.</source>
        <translation>%1 文件不能容纳 %2 音频。请选择其他音频编码，或选择 %3 容器。</translation>
    </message>
    <message>
        <source>The converted file lacked the source&apos;s video. Choose another video codec or container.</source>
        <translation>转换后的文件缺少源文件的视频。请选择其他视频编码或容器。</translation>
    </message>
    <message>
        <source>The converted file lacked the source&apos;s audio. Choose another audio codec or container.</source>
        <translation>转换后的文件缺少源文件的音频。请选择其他音频编码或容器。</translation>
    </message>
    <message>
        <source>The converted file lacked some of the tracks it was to hold. The tool&apos;s output may say why.</source>
        <translation>转换后的文件缺少部分应包含的轨道。工具的输出中可能写明了原因。</translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 video as it is. Choose None for video, or the %3 container.</source>
        <translation>%1 文件无法原样容纳源文件的 %2 视频。请将视频设为“无”，或选择 %3 容器。</translation>
    </message>
    <message>
        <source>The %1 cannot hold the source&apos;s %2 audio as it is. Choose None for audio, or the %3 container.</source>
        <translation>%1 文件无法原样容纳源文件的 %2 音频。请将音频设为“无”，或选择 %3 容器。</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2 video. Choose None for video, or the %3 container.</source>
        <translation>%1 文件不能容纳 %2 视频。请将视频设为“无”，或选择 %3 容器。</translation>
    </message>
    <message>
        <source>The %1 cannot hold %2 audio. Choose None for audio, or the %3 container.</source>
        <translation>%1 文件不能容纳 %2 音频。请将音频设为“无”，或选择 %3 容器。</translation>
    </message>
</context>
<context>
    <name>StreamMapping</name>
    <message>
        <source>The %1 will hold 1 of %2 videos.</source>
        <translation>%1 文件将包含 %2 个视频中的 1 个。</translation>
    </message>
    <message>
        <source>The %1 will hold 1 of %2 audio tracks: the source&apos;s default.</source>
        <translation>%1 文件将包含 %2 条音轨中的 1 条：源文件的默认音轨。</translation>
    </message>
    <message>
        <source>The %1 will hold 1 of %2 audio tracks: %3, the source&apos;s default.</source>
        <translation>%1 文件将包含 %2 条音轨中的 1 条：%3，即源文件的默认音轨。</translation>
    </message>
    <message>
        <source>The %1 will not hold the cover picture.</source>
        <translation>%1 文件将不包含封面图片。</translation>
    </message>
    <message>
        <source>The %1 will not hold the subtitle.</source>
        <translation>%1 文件将不包含字幕。</translation>
    </message>
    <message>
        <source>The %1 will hold none of the %2 subtitles.</source>
        <translation>%1 文件将不包含这 %2 条字幕中的任何一条。</translation>
    </message>
    <message>
        <source>The %1 will hold %2 of %3 subtitles: picture subtitles do not fit.</source>
        <translation>%1 文件将包含 %3 条字幕中的 %2 条：不支持图形字幕。</translation>
    </message>
    <message>
        <source>The %1 will hold %2 of %3 subtitles: text subtitles do not fit.</source>
        <translation>%1 文件将包含 %3 条字幕中的 %2 条：不支持文本字幕。</translation>
    </message>
    <message>
        <source>The %1 will not hold the chapters.</source>
        <translation>%1 文件将不包含章节。</translation>
    </message>
    <message numerus="yes">
        <source>The %1 holds %n streams in all: it will hold %2 of %3 videos.</source>
        <translation>
            <numerusform>%1 文件总共只能容纳 %n 个流：将包含 %3 个视频中的 %2 个。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 holds %n streams in all: it will hold %2 of %3 audio tracks.</source>
        <translation>
            <numerusform>%1 文件总共只能容纳 %n 个流：将包含 %3 条音轨中的 %2 条。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 holds %n streams in all: it will hold %2 of %3 subtitles.</source>
        <translation>
            <numerusform>%1 文件总共只能容纳 %n 个流：将包含 %3 条字幕中的 %2 条。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WindowDialogs</name>
    <message>
        <source>Files not converted</source>
        <translation>文件尚未转换</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) not converted yet will be offered at the next start.</source>
        <translation>
            <numerusform>%n 个尚未转换的文件将在下次启动时询问是否继续。</numerusform>
        </translation>
    </message>
    <message>
        <source>Unfinished list</source>
        <translation>未完成的列表</translation>
    </message>
    <message numerus="yes">
        <source>The last session left %n file(s) not converted.</source>
        <translation>
            <numerusform>上次会话留下 %n 个尚未转换的文件。</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>List not saved</source>
        <translation>列表未保存</translation>
    </message>
    <message>
        <source>The files not converted could not be saved for the next start:
%1

Close anyway and lose them?</source>
        <translation>无法保存未转换的文件以供下次启动时继续：
%1

仍要关闭并丢弃它们吗？</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>仍然关闭</translation>
    </message>
</context>
</TS>
