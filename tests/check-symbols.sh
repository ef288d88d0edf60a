#!/usr/bin/env bash
# The program exports the module's registration function and carries the
# documents compiled ahead of time.
set -euo pipefail
app=$1
dynamic=$(nm -D --defined-only "$app")
grep -q 'qml_register_types_OstrevanQml' <<< "$dynamic" \
    || { echo "qml_register_types_OstrevanQml is not in the dynamic symbol table"; exit 1; }
symbols=$(nm -C "$app")
for doc in Main AlertDlg PromptDlg OutputDlg OpenFileDlg SaveFileDlg FolderDlg ChoiceDlg \
    parts_FormRow parts_CodecNote parts_ProgressStrip parts_AppFooter parts_WindowDialogs parts_FileList; do
    grep -q "QmlCacheGeneratedCode::_0x5f_OstrevanQml_${doc}_qml::" <<< "$symbols" \
        || { echo "no compiled form of $doc.qml"; exit 1; }
done
echo "symbols OK"
