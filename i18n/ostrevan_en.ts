<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BatchModel</name>
    <message numerus="yes">
        <source>All %n files: %1</source>
        <translation>
            <numerusform>%n file: %1</numerusform>
            <numerusform>All %n files: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files: %2</source>
        <translation>
            <numerusform>%1 of %n file: %2</numerusform>
            <numerusform>%1 of %n files: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more files lose other streams.</source>
        <translation>
            <numerusform>%n more file loses other streams.</numerusform>
            <numerusform>%n more files lose other streams.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <extracomment>The head of a list: how many files, then their length and size (&quot;40 files · 1:02:13 · 1.2 GB&quot;).</extracomment>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListPanel</name>
    <message numerus="yes">
        <source>%n left out, not media</source>
        <extracomment>Files of a folder that are not media and were not added.</extracomment>
        <translation>
            <numerusform>%n left out, not media</numerusform>
            <numerusform>%n left out, not media</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListSummary</name>
    <message numerus="yes">
        <source>All %n converted</source>
        <extracomment>Every file of a list&apos;s run was converted (&quot;All 40 converted&quot;).</extracomment>
        <translation>
            <numerusform>%n converted</numerusform>
            <numerusform>All %n converted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n converted</source>
        <extracomment>Files converted of a list&apos;s run (&quot;38 of 40 converted&quot;).</extracomment>
        <translation>
            <numerusform>%1 of %n converted</numerusform>
            <numerusform>%1 of %n converted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>After the failed files named one by one: how many more failed.</extracomment>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SourceSummary</name>
    <message numerus="yes">
        <source>%n audio: %1</source>
        <comment>number of audio tracks, then their list</comment>
        <translation>
            <numerusform>%n audio: %1</numerusform>
            <numerusform>%n audio: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n subtitles: %1</source>
        <translation>
            <numerusform>%n subtitle: %1</numerusform>
            <numerusform>%n subtitles: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapters</source>
        <translation>
            <numerusform>%n chapter</numerusform>
            <numerusform>%n chapters</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StreamMapping</name>
    <message numerus="yes">
        <source>The %1 holds %n streams in all: it will hold %2 of %3 videos.</source>
        <translation>
            <numerusform>The %1 holds %n stream in all: it will hold %2 of %3 videos.</numerusform>
            <numerusform>The %1 holds %n streams in all: it will hold %2 of %3 videos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 holds %n streams in all: it will hold %2 of %3 audio tracks.</source>
        <translation>
            <numerusform>The %1 holds %n stream in all: it will hold %2 of %3 audio tracks.</numerusform>
            <numerusform>The %1 holds %n streams in all: it will hold %2 of %3 audio tracks.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %1 holds %n streams in all: it will hold %2 of %3 subtitles.</source>
        <translation>
            <numerusform>The %1 holds %n stream in all: it will hold %2 of %3 subtitles.</numerusform>
            <numerusform>The %1 holds %n streams in all: it will hold %2 of %3 subtitles.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WindowDialogs</name>
    <message numerus="yes">
        <source>%n file(s) not converted yet will be offered at the next start.</source>
        <translation>
            <numerusform>%n file not converted yet will be offered at the next start.</numerusform>
            <numerusform>%n files not converted yet will be offered at the next start.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The last session left %n file(s) not converted.</source>
        <translation>
            <numerusform>The last session left %n file not converted.</numerusform>
            <numerusform>The last session left %n files not converted.</numerusform>
        </translation>
    </message>
</context>
</TS>
