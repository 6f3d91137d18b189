<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>LanguageProbe</name>
    <message>
        <source>10000001</source>
        <translation>こんにちは</translation>
    </message>
</context>
</TS>
