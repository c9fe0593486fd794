/*
 * Exercises the way from raw bytes to decoded messages, and the writers that go the other way.
 * FrameSplitter cuts the stream at its NUL bytes; readFrame turns one frame into an
 * ExtensionResponse, a SystemMessage or, for what it refuses, an UnknownFrame; readDataObject
 * reads the XML of a data object alone. Many tests are tables that pair an input with its expected
 * value, and several build their input with the writers. Tests of limits try both sides of a
 * constant, and tests of memory compare the growth of the process's peak with the size of the
 * input.
 */
#include "platform/smartfox/Codec.h"
#include "platform/smartfox/DataObject.h"

#include "platform/core/Json.h"
#include "platform/core/Literals.h"
#include "platform/smartfox/FrameSplitter.h"
#include "platform/smartfox/MessageReader.h"
#include "support/HostileFrames.h"
#include "support/Memory.h"
#include "support/Printers.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

namespace holdem::smartfox {
namespace {

// A frame of another kind gives a default response, whose data is no collection. Tests that could
// mistake this for a successful read check isCollection() first.
ExtensionResponse responseOf(const QString& text)
{
    const Frame frame = readFrame(text);
    const auto* response = std::get_if<ExtensionResponse>(&frame);
    return response ? *response : ExtensionResponse{};
}

TEST(FrameSplitter, FindsTheSameFramesWhereverTheStreamIsCut)
{
    // The empty frame between two NULs must be found too, so next() has to tell an empty frame
    // from no frame. The Chinese name takes several bytes for each character, so some cuts also
    // fall inside a character.
    const QByteArrayList frames{"<msg t='sys'><body action='apiOK' r='0'></body></msg>", "%xt%fold%3%4%", "",
                                R"({"t":"xt","b":{"r":-1,"o":{"name":"密碼"}}})"};
    const QByteArray stream = frames.join('\0') + '\0' + "%xt%unfinished";

    // From one byte at a time up to the whole stream at once. The unfinished tail must not be
    // returned at any of these sizes.
    for (qsizetype readSize = 1; readSize <= stream.size(); ++readSize) {
        FrameSplitter splitter;
        QByteArrayList found;
        for (qsizetype start = 0; start < stream.size(); start += readSize) {
            splitter.append(stream.mid(start, readSize));
            // One read may complete several frames, so the splitter is drained after each append.
            while (const auto frame = splitter.next())
                found.append(*frame);
        }
        ASSERT_EQ(found, frames) << "reads of " << readSize;
    }
}

TEST(FrameSplitter, RefusesOnlyAFrameOverTheLimit)
{
    const QByteArray longest(FrameSplitter::kMaxFrameSize, 'x');
    // The byte too many comes either alone, with the frame still open, or together with the NUL
    // that would close it. Neither may let the frame through.
    for (const QByteArray& ending : {"x"_ba, "x\0"_ba}) {
        FrameSplitter splitter;
        // The limit is for one frame, not for the buffer: twice the limit is held here without
        // overflow. The second frame, still open at exactly the limit, is merely unfinished.
        splitter.append(longest + '\0' + longest);
        EXPECT_TRUE(splitter.next());
        EXPECT_FALSE(splitter.next());
        EXPECT_FALSE(splitter.overflowed());

        splitter.append(ending);
        EXPECT_FALSE(splitter.next());
        EXPECT_TRUE(splitter.overflowed());
    }
}

TEST(FrameSplitter, HoldsTheBytesOfTheUnfinishedFrameAndLittleMoreRoom)
{
    constexpr qsizetype kLittle = 8 * 1024;
    // A read hands over the whole block that it was read into.
    QByteArray read;
    // A QByteArray can share another's buffer, spare capacity included. A splitter that kept this
    // one would hold 64 KiB for a few dozen bytes, for as long as the frame stays unfinished.
    read.reserve(64 * 1024);
    read.append("<msg t='sys'><body action='verChk' r='0'><ve");
    FrameSplitter splitter;
    splitter.append(read);
    EXPECT_EQ(splitter.held(), read.size());
    EXPECT_LT(splitter.room(), kLittle);

    // A long frame, alone in the buffer or after a short one, leaves no room behind for the bytes that follow it.
    const QByteArray longFrame = QByteArray(1024 * 1024, 'x') + '\0';
    for (const QByteArray& before : {QByteArray(), "<msg/>"_ba + '\0'}) {
        FrameSplitter split;
        split.append(before + longFrame + "<m");
        while (split.next()) {
        }
        split.append("sg");
        // Just "<msg" is left of the megabyte that went through. The 7 bytes of the short frame
        // put the long one in the middle of the buffer, where the room has to be given back as
        // well.
        EXPECT_EQ(split.held(), 4);
        EXPECT_LT(split.room(), kLittle) << before.size();
        EXPECT_EQ(split.next(), std::nullopt);
    }
}

TEST(Codec, WritesARequestWithEveryDigitAndEveryType)
{
    // The amount is beyond 32 bits and must be written without an exponent. Null is written as
    // type x, while an absent value leaves no element at all. A list is written as type a with its
    // indices for names.
    const Value params = Value::object({{"buyIn", 12345678901.0},
                                        {"key", "K'1"},
                                        {"on", true},
                                        {"none", nullptr},
                                        {"absent", Value()},
                                        {"list", Value::list({-1, "<&>"})}});

    EXPECT_EQ(writeExtensionRequest({"txh_ext", "sit", params, 3}),
              "<msg t='xt'><body action='xtReq' r='3'><![CDATA[<dataObj><var n='name' t='s'>txh_ext</var>"
              "<var n='cmd' t='s'>sit</var><obj t='o' o='param'><var n='buyIn' t='n'>12345678901</var>"
              "<var n='key' t='s'>K&apos;1</var><var n='on' t='b'>1</var><var n='none' t='x' />"
              "<obj t='a' o='list'><var n='0' t='n'>-1</var><var n='1' t='s'>&lt;&amp;&gt;</var></obj>"
              "</obj></dataObj>]]></body></msg>");
}

TEST(Codec, ReadsEachFormOfResponse)
{
    // Numbered names are indices in whatever order they come: 2, 0 and 3 make a list of four with
    // a hole at 1, and "on" becomes a field beside it. An index of 2,000,000,000 is kept as a
    // field, or the list would have to grow to that length. "&amp;lt;" is decoded once, to "&lt;",
    // and a line break of two characters becomes one even if two CDATA sections share it.
    const struct {
        QString frame;
        ResponseForm form;
        Value data;
    } cases[] = {
        {hostile::inDataObject(
             "<var n='2' t='n'>1.5e3</var><var t=\"s\" n=\"0\">a &amp;lt; b</var><var n='on' t='b'>0</var>"
             "<obj t='a' o='3'><var n='0' t='x' /></obj><unknown/>"),
         ResponseForm::Xml, Value::list({"a &lt; b", Value(), 1500, Value::list({nullptr})}).set("on", false)},
        {"<msg t=\"xt\"><body r=\"1\" action=\"xtRes\">&lt;dataObj>&lt;var n='id' t='n'>9007199254740993&lt;/var>"
         "&lt;/dataObj></body></msg>",
         ResponseForm::Xml, Value::object({{"id", 9007199254740993}})},
        {hostile::inDataObject("<var n='2000000000' t='s'>far</var>"), ResponseForm::Xml,
         Value::object({{"2000000000", "far"}})},
        {hostile::inDataObject("<var n='k' t='s'>a\r\nb</var>"), ResponseForm::Xml, Value::object({{"k", "a\nb"}})},
        {"<msg t='xt'><body action='xtRes' r='-1'><![CDATA[<dataObj><var n='k' t='s'>a]]><![CDATA[\r\nb</var>"
         "</dataObj>]]></body></msg>",
         ResponseForm::Xml, Value::object({{"k", "a\nb"}})},
        {"%xt%fold%3%4%", ResponseForm::String, Value::list({"fold", "3", "4"})},
        {"%xt%showMsg%3%%%", ResponseForm::String, Value::list({"showMsg", "3", "", ""})},
        {R"({"t":"xt","b":{"r":-1,"o":{"_cmd":"logData","flist":[1,"x"]}}})", ResponseForm::Json,
         Value::object({{"_cmd", "logData"}, {"flist", Value::list({1, "x"})}})},
        {R"({"t":"xt","b":{"o":{"0":"getChat","_pop":1,"2000000000":2}}})", ResponseForm::Json,
         Value::list({"getChat"}).set("0", "getChat").set("_pop", 1).set("2000000000", 2)},
        {R"({"t":"xt","b":{"o":{"0":"getChat","01":"x","2":"y"}}})", ResponseForm::Json,
         Value::list({"getChat", Value(), "y"}).set("0", "getChat").set("01", "x").set("2", "y")},
    };
    // In the string form the last "%" closes the frame, so "%3%%%" ends in two empty texts and not
    // three. In JSON an object's "0" can be reached both as an element and as a field, whereas
    // "01" is only a field.
    for (const auto& [frame, form, data] : cases) {
        const ExtensionResponse response = responseOf(frame);
        EXPECT_EQ(response.data, data) << qPrintable(frame);
        EXPECT_EQ(response.form, form) << qPrintable(frame);
    }
}

TEST(Codec, NoTextChangesTheMessageAroundIt)
{
    // The samples hold what each layer gives a meaning to: tags and entities, the end of a CDATA
    // section, the placeholders of QString::arg, white space, and a character outside the basic
    // plane.
    for (const QString text : {"<var n='x'>&amp;\"", "]]>]]]>", "%1 %2 %xt%", " \t\r\n ", "Привет 密碼 🂡"}) {
        // The second member shows that the text has not swallowed what comes after it.
        const Value data = Value::object({{"text", text}, {"after", 1}});
        EXPECT_EQ(responseOf(writeExtensionResponse(data)).data, data);
    }
    // "]]>" cannot stand inside a section, so it is divided: "]]" ends the first section and ">"
    // begins the next.
    EXPECT_EQ(cdata(u"a]]>b"), "<![CDATA[a]]]]><![CDATA[>b]]>");
    // Dropping the NUL brings "]]" and ">" together, so the text has to be divided by what remains
    // and not by what came in.
    EXPECT_EQ(cdata(u"a]]\0>\1b"_s), "<![CDATA[a]]]]><![CDATA[>b]]>");
    EXPECT_EQ(escapeXml(u"a\0\1b"_s), "ab");
}

TEST(Codec, ReadsADataObjectAlikeInEveryFormOfXml)
{
    const Value pair = Value::object({{"k", "a\nb"}, {"o", Value::list({1})}});
    const Value carriage = Value::object({{"k", "a\rb"}});
    const QString glyphs = u"A \U0001F0A1 \uFFFD"_s;
    // No value means that the document must be refused. Repeated attributes, a missing space
    // between attributes, unknown entities, control characters, U+FFFE and unclosed elements are
    // refused, while text after the closing tag is ignored and half a surrogate pair reads as "?".
    // A carriage return survives only as "&#13;"; a raw "\r\n" becomes "\n".
    const struct {
        QString document;
        std::optional<Value> data;
    } cases[] = {
        {"<dataObj><var n='k' t='s'>a\nb</var><obj t='a' o='o'><var n='0' t='n'>1</var></obj></dataObj>", pair},
        {"<dataObj><var t=\"s\"  n=\"k\" >a\nb</var><obj o='o' t='a'><var n='0' t='n'>1</var></obj></dataObj>", pair},
        {"<?xml version='1.0'?><dataObj> <var n='k' t='s'>a<![CDATA[\n]]>b</var><!-- note -->"
         "<obj t='a' o='o'><var n='0' t='n'>1</var><more/></obj></dataObj>",
         pair},
        {"<dataObj><var n='k' t='s'>a&#13;b</var></dataObj>", carriage},
        {"<dataObj><var n='k' t='s'>a\r\nb</var><obj t='a' o='o'><var n='0' t='n'>1</var></obj></dataObj>", pair},
        {"<dataObj><var n='k&apos;&#9;' t='s'>&lt;&amp;&gt;&quot;</var></dataObj>", Value::object({{"k'\t", "<&>\""}})},
        {"<dataObj><var n='k' t='s'>" + glyphs + "</var><obj t='o' o='e'/><var n='z' t='x'/></dataObj>",
         Value::object({{"k", glyphs}, {"e", Value::object()}, {"z", nullptr}})},
        {"<dataObj><var n='k' t='s'>&#65;</var></dataObj>trailing", Value::object({{"k", "A"}})},
        // A repeated name keeps the place of its first and the value of its last.
        {"<dataObj><var n='k' t='n'>1</var><var n='j' t='n'>2</var><var n='k' t='n'>3</var></dataObj>",
         Value::object({{"k", 3}, {"j", 2}})},
        {"<dataObj><!-- --><var n='k' t='n'>1</var><var n='j' t='n'>2</var><var n='k' t='n'>3</var></dataObj>",
         Value::object({{"k", 3}, {"j", 2}})},
        // A key with a leading zero names a field, as a player may be named "0123".
        {"<dataObj><var n='0' t='s'>a</var><var n='012' t='s'>b</var><obj t='o' o='01'/></dataObj>",
         Value::list({"a"}).set("012", "b").set("01", Value::object())},
        {"<dataObj><var n='k' n='j' t='s'>a</var></dataObj>", std::nullopt},
        {"<dataObj><var n='k' t='s' t='n'>1</var></dataObj>", std::nullopt},
        {"<dataObj><obj t='o' o='k' t='a'/></dataObj>", std::nullopt},
        {"<dataObj><var n='k' t='s'>a]]>b</var></dataObj>", std::nullopt},
        {"<dataObj><var n='k' t='s'>a&nbsp;b</var></dataObj>", std::nullopt},
        {"<dataObj><var n='k' t='s'>a\1b</var></dataObj>", std::nullopt},
        {"<dataObj><var n='k' t='s'>a" + QString(QChar(0xD83C)) + "b</var></dataObj>", Value::object({{"k", "a?b"}})},
        {"<dataObj><var n='k' t='s'>a" + QString(QChar(0xFFFE)) + "</var></dataObj>", std::nullopt},
        {"<dataObj><var n='k' t='s'>a</obj></dataObj>", std::nullopt},
        {"<dataObj><obj t='o' o='k'><var n='k' t='s'>a</var></dataObj>", std::nullopt},
        {"<dataObj><var n='k' t='s'>a</var>", std::nullopt},
        {"<dataObj><var n='k't='s'>a</var></dataObj>", std::nullopt},
        {"<dataObj><var n='k' t='s>a</var></dataObj>", std::nullopt},
    };
    for (const auto& [document, data] : cases) {
        const auto read = readDataObject(document);
        EXPECT_EQ(read, data) << qPrintable(document);
        if (read && data) {
            // The names are compared in order as well, to check the place of a repeated one: k =
            // 1, j = 2, k = 3 has to give k and then j, with k at 3.
            EXPECT_TRUE(
                std::ranges::equal(read->fields(), data->fields(), {}, &Value::Field::first, &Value::Field::first))
                << qPrintable(document);
        }
    }
}

TEST(Codec, ReadsEveryEntityThatEscapingWritesInOnePass)
{
    // The one-pass reader shares each key's text among the entries of a list; the XML reader, which it would give way
    // to, makes a text for each.
    for (const QString& escaped : {u"O&apos;Hara"_s, u"&quot;Ace&quot;"_s, u"&lt;&amp;&gt;"_s, u"a&#13;b"_s}) {
        const auto data = readDataObject(u"<dataObj><obj t='o' o='0'><var n='name' t='s'>"_s + escaped +
                                         u"</var></obj><obj t='o' o='1'><var n='name' t='s'>x</var></obj></dataObj>"_s);
        ASSERT_TRUE(data) << qPrintable(escaped);
        // unescapeXml does not turn "&#13;" into a carriage return, so the expected text has it
        // replaced separately.
        EXPECT_EQ((*data)[0][u"name"].toText(), unescapeXml(escaped).replace(u"&#13;"_s, u"\r"_s))
            << qPrintable(escaped);
        // The addresses are compared, not the characters: equal text at two addresses would mean
        // that the entity had sent the document to the XML reader.
        EXPECT_EQ((*data)[0].fields()[0].first.constData(), (*data)[1].fields()[0].first.constData())
            << qPrintable(escaped);
    }
}

TEST(Codec, ReadsADataObjectInMemoryInProportionToItsSize)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The address sanitizer holds on to what is freed, and pads what is not.";
#endif
    constexpr int kValues = 100'000;
    Value values = Value::list();
    for (int value = 0; value < kValues; ++value)
        values.append(value);
    // Of the forms of XML, the comment is one that only the XML reader reads.
    for (const QString& opening : {u"<dataObj>"_s, u"<dataObj><!-- -->"_s}) {
        // Written once by the writer, then given an opening that picks the reader, so both read
        // the same values.
        const QString document = writeDataObject(values).replace(u"<dataObj>"_s, opening);
        const double documentMib = double(document.size() * sizeof(QChar)) / (1024 * 1024);
        // The peak is reset once the document exists, so the document is part of the starting
        // figure and only what reading adds is measured.
        forgetPeakMemory();
        const double before = peakResidentMib();
        const auto read = readDataObject(document);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->size(), kValues);
        // Four times the document, counted at two bytes to the character as QString holds it. A
        // reader that built a full tree beside its values would have to fit into that too.
        EXPECT_LT(peakResidentMib() - before, 4 * documentMib) << qPrintable(opening);
    }
}

/// The numbers from 1 to `count`, in the string form's texts or as numbers.
QString numberTexts(int count, QStringView separator)
{
    QStringList texts;
    for (int number = 1; number <= count; ++number)
        texts << QString::number(number);
    return texts.join(separator);
}

Value numbers(int count)
{
    Value list = Value::list();
    for (int number = 1; number <= count; ++number)
        list.append(number);
    return list;
}

TEST(Codec, ReadsNoMoreOfAResponseThanItsCommandMayHold)
{
    // "cut" may hold five values at any depth, "whole" any number.
    const ResponseBound bound = [](QStringView command) {
        return command == u"whole" ? std::nullopt : std::optional<qsizetype>(5);
    };
    const auto dataObject = [](const Value& data) { return writeExtensionResponse(data); };
    // Of the forms of XML, the comment is one that only the XML reader reads.
    const auto commented = [](const Value& data) {
        return writeExtensionResponse(data).replace(u"<dataObj>"_s, u"<dataObj><!-- -->"_s);
    };
    const auto named = [](const QString& command) { return u"<var n='0' t='s'>%1</var>"_s.arg(command); };
    // Ten values ahead of the command, twice what "cut" may hold.
    QString tenFields;
    for (int field = 0; field < 10; ++field)
        tenFields += u"<var n='f%1' t='n'>%1</var>"_s.arg(field);
    QString manyElements;
    for (int element = 1; element <= 100; ++element)
        manyElements += u"<var n='%1' t='n'>%1</var>"_s.arg(element);
    // An unknown entity and an object that is never closed: reading on to this would refuse the
    // document.
    const QString malformedRest = "<var n='9' t='s'>&bogus;</var><obj t='o' o='x'>";

    // The command counts towards its own five, so "cut" leaves room for 1 to 4. A nested list
    // counts as one value and leaves room for 1 to 3. A command that comes after ten fields sets
    // its bound too late for them: they are kept and reading stops right there. Without a command
    // there is no bound. Once the bound is reached the rest is not looked at, so its faults do not
    // matter.
    const struct {
        const char* name;
        QString frame;
        QString expected; ///< A frame that reads, whole, as `frame` should with the bound.
    } cases[] = {
        {"the string form", "%xt%cut%" + numberTexts(100, u"%") + '%', "%xt%cut%1%2%3%4%"},
        {"the string form, read whole", "%xt%whole%" + numberTexts(100, u"%") + '%',
         "%xt%whole%" + numberTexts(100, u"%") + '%'},
        {"JSON", R"({"t":"xt","b":{"r":-1,"o":["cut",)" + numberTexts(100, u",") + "]}}",
         R"({"t":"xt","b":{"r":-1,"o":["cut",1,2,3,4]}})"},
        {"JSON, nested", R"({"t":"xt","b":{"r":-1,"o":{"0":"cut","1":[)" + numberTexts(100, u",") + "]}}}",
         R"({"t":"xt","b":{"r":-1,"o":{"0":"cut","1":[1,2,3]}}})"},
        {"JSON, read whole", R"({"t":"xt","b":{"r":-1,"o":["whole",)" + numberTexts(100, u",") + "]}}",
         R"({"t":"xt","b":{"r":-1,"o":["whole",)" + numberTexts(100, u",") + "]}}"},
        {"a data object", dataObject(Value::list({"cut"}).append(numbers(100))),
         dataObject(Value::list({"cut"}).append(numbers(3)))},
        {"a data object, nested", dataObject(Value::list({"cut", numbers(100)})),
         dataObject(Value::list({"cut", numbers(3)}))},
        {"a data object, read whole", dataObject(Value::list({"whole", numbers(100)})),
         dataObject(Value::list({"whole", numbers(100)}))},
        {"a data object that only the XML reader reads", commented(Value::list({"cut", numbers(100)})),
         dataObject(Value::list({"cut", numbers(3)}))},
        {"a data object that only the XML reader reads, whole", commented(Value::list({"whole", numbers(100)})),
         dataObject(Value::list({"whole", numbers(100)}))},
        {"a data object that names its command late", hostile::inDataObject(tenFields + named("cut") + manyElements),
         hostile::inDataObject(tenFields + named("cut"))},
        {"a data object that names no command", hostile::inDataObject(tenFields + manyElements),
         hostile::inDataObject(tenFields + manyElements)},
        {"a data object whose unread rest is malformed",
         hostile::inDataObject(named("cut") + manyElements + malformedRest),
         hostile::inDataObject(named("cut") + "<var n='1' t='n'>1</var><var n='2' t='n'>2</var><var n='3' t='n'>3</var>"
                                              "<var n='4' t='n'>4</var>")},
        {"a data object whose unread rest only the XML reader reads",
         hostile::inDataObject("<!-- -->" + named("cut") + manyElements + malformedRest),
         hostile::inDataObject(named("cut") + "<var n='1' t='n'>1</var><var n='2' t='n'>2</var><var n='3' t='n'>3</var>"
                                              "<var n='4' t='n'>4</var>")},
    };
    for (const auto& [name, frame, expected] : cases) {
        const Frame read = readFrame(frame, bound);
        const auto* response = std::get_if<ExtensionResponse>(&read);
        // The expected frame is read without a bound, so both sides go through the same reader and
        // only the cut can make them differ.
        const ExtensionResponse whole = responseOf(expected);
        // Guards against an expected frame that fails to read, which would leave a default
        // response to compare with.
        EXPECT_TRUE(whole.data.isCollection()) << name;
        EXPECT_TRUE(response && response->data == whole.data && response->form == whole.form) << name;
    }
}

TEST(Codec, DropsWhatItCannotReadSafely)
{
    QString manyFields;
    for (int field = 0; field < 5000; ++field)
        manyFields += u"<var n='k%1' t='x'/>"_s.arg(field);
    // Frames of no known kind, broken XML and JSON, a document type with an entity of its own,
    // nesting far too deep, and more names than are allowed. Each has to come back as
    // UnknownFrame, without exhausting the stack on 100,000 levels.
    const QString frames[] = {
        "",
        "hello",
        "%sys%fold%",
        "<cross-domain-policy><allow-access-from domain='*' to-ports='*' /></cross-domain-policy>",
        "<msg t='sys'><body action='apiOK' r='0'></msg>",
        "<msg t='sys'><body action='apiOK' r='0'></body>",
        "<!DOCTYPE msg [<!ENTITY a 'apiOK'>]><msg t='sys'><body action='&a;' r='0'></body></msg>",
        "<msg t='sys'>" + u"<body>"_s.repeated(100'000) + u"</body>"_s.repeated(100'000) + "</msg>",
        hostile::inDataObject("<var n='0' t='s'>a < b</var>"),
        hostile::inDataObject(u"<obj t='o' o='a'>"_s.repeated(40) + u"</obj>"_s.repeated(40)),
        hostile::inDataObject(manyFields),
        R"({"t":"xt","b":{"o":)",
        R"({"t":"sys","b":{"o":{}}})",
        R"({"t":"xt","b":{"o":)" + u"["_s.repeated(100'000) + u"]"_s.repeated(100'000) + "}}",
    };
    // Only the start of a frame is printed, as some run to hundreds of thousands of characters.
    for (const QString& frame : frames)
        EXPECT_TRUE(std::holds_alternative<UnknownFrame>(readFrame(frame))) << qPrintable(frame.left(100));
}

TEST(Codec, ReadsAFrameThatIsNotUtf8InEveryFormWithItsBadBytesReplaced)
{
    // Each form around one text: its bytes well-formed, or a truncated sequence, a byte that never starts one, an
    // overlong form or an encoded surrogate: the frame is read all the same, each bad sequence replaced.
    const QByteArray forms[] = {
        "<msg t='sys'><body action='pubMsg' r='1'><user id='7'/><txt><![CDATA[%]]></txt></body></msg>",
        "<msg t='xt'><body action='xtRes' r='1'><![CDATA[<dataObj><var n='k' t='s'>%</var></dataObj>]]></body></msg>",
        "<msg t='xt'><body action='xtRes' r='1'>&lt;dataObj>&lt;var n='%' t='n'>1&lt;/var>&lt;/dataObj></body></msg>",
        R"({"t":"xt","b":{"r":1,"o":{"_cmd":"%"}}})",
        "%xt%chat%%%",
    };
    for (QByteArray form : forms) {
        // The "%" marks where the text goes. The string form begins with "%xt%", so the search
        // there starts behind those four characters.
        const qsizetype at = form.indexOf('%', form.startsWith('%') ? 4 : 0);
        const auto with = [&](const char* bytes) { return QByteArray(form).replace(at, 1, bytes); };
        // The well-formed bytes come first, to show that the form itself can be read before bad
        // bytes are put into it.
        EXPECT_FALSE(std::holds_alternative<UnknownFrame>(readFrame(with("caf\xC3\xA9")))) << form.constData();
        for (const char* bad : {"caf\xC3", "caf\xFF", "caf\xC0\xAF", "caf\xED\xA0\x80"})
            EXPECT_FALSE(std::holds_alternative<UnknownFrame>(readFrame(with(bad)))) << with(bad).constData();
    }
    // One bad byte turns into one replacement character, and the letters before it stay.
    const auto chat = std::get<SystemMessage>(readFrame(QByteArray(forms[0]).replace('%', "caf\xFF")));
    EXPECT_EQ(readChatText(chat.body), u"caf\uFFFD"_s);
    EXPECT_EQ(readDataObject(QByteArray("<dataObj><var n='k' t='s'>caf\xC3\xA9</var></dataObj>")),
              Value::object({{"k", u"caf\u00E9"_s}}));
    // Reading a data object directly from bytes is stricter than reading a frame: a truncated
    // sequence refuses it instead of being replaced.
    EXPECT_EQ(readDataObject(QByteArray("<dataObj><var n='k' t='s'>caf\xC3</var></dataObj>")), std::nullopt);
}

using Form = QString (*)(const QString&);
// The order matters: the two forms that hold a data object come last, and the test below starts at
// index 2 for markup made of values.
constexpr Form kXmlForms[] = {hostile::inSystemBody, hostile::inResponseBody, hostile::inDataObject,
                              hostile::inEscapedDataObject};

TEST(Codec, DropsAFramePastALimitOfItsShapeAtTheCostOfItsBytes)
{
    using namespace hostile;
    const struct {
        QString name;
        QString markup;
        bool values = false; ///< Values are values only in a data object, and markup that reads elsewhere.
    } shapes[] = {
        {"40,000 attributes", manyAttributes(40'000)},
        {"340,000 attributes", manyAttributes(340'000)},
        {"990,000 elements", u"<a/>"_s.repeated(990'000)},
        {"2,000 names", namedElements(2'000)},
        {"100,000 named values, the command last", dataObjectValues(100'000, u"k%1") + "<var n='0' t='s'>x</var>",
         true},
    };
    std::vector<std::pair<QString, QString>> frames;
    for (const auto& [name, markup, values] : shapes) {
        // Values are tried only in the two data object forms, as elsewhere they would be ordinary
        // elements that can be read.
        for (int form = values ? 2 : 0; form < std::ssize(kXmlForms); ++form) {
            // Escaped, the largest would pass the frame's limit, which ends the connection before it is read.
            if (const QString frame = kXmlForms[form](markup); frame.size() < FrameSplitter::kMaxFrameSize)
                frames.emplace_back(name + u" in XML form "_s + QString::number(form), frame);
        }
    }
    // These lists are few enough in number and break the limit on depth, whereas the two frames of
    // 2,000,000 entries are flat and break the limit on values.
    frames.emplace_back(u"1,950 lists nested 1,000 deep"_s, inJson('[' + nestedLists(1'950, 1'000) + ']'));
    frames.emplace_back(u"the same in an object"_s,
                        inJson(R"({"_cmd":"zzzz","a":[)" + nestedLists(1'950, 1'000) + "]}"));
    frames.emplace_back(u"2,000,000 texts"_s, "%xt%whole%" + u"1%"_s.repeated(2'000'000));
    frames.emplace_back(u"2,000,000 numbers as JSON"_s, inJson("[\"whole\"" + u",1"_s.repeated(2'000'000) + ']'));

    for (const auto& [name, frame] : frames) {
        const double frameMib = double(frame.size() * sizeof(QChar)) / (1024 * 1024);
        forgetPeakMemory();
        // The frame is already in memory, so the difference below is what the refusal itself
        // costs.
        const double before = peakResidentMib();
        EXPECT_TRUE(std::holds_alternative<UnknownFrame>(readFrame(frame))) << qPrintable(name);
        if (kMemoryTells) {
            // Twice the frame leaves room for about one converted copy, and the 4 MiB keep small
            // frames from failing over the allocator's own steps. A reader that built everything
            // before it counted would go far beyond this.
            EXPECT_LT(peakResidentMib() - before, 2 * frameMib + 4) << qPrintable(name);
        }
    }
}

TEST(Codec, ReadsTheLargestSystemMessagesOfALobbyWholeAndALargerListUpToTheBound)
{
    const auto variables = [](int count) {
        Variables variables;
        for (int variable = 0; variable < count; ++variable)
            variables.insert(u"v%1"_s.arg(variable), variable);
        return variables;
    };
    // The ids run from 1 to count, so the id of the last entry read also tells that the first ones
    // of the list were kept.
    const auto rooms = [&](int count) {
        QString rooms;
        for (int id = 1; id <= count; ++id)
            rooms += writeRoom(Room{id, u"Table %1"_s.arg(id), variables(10)});
        return writeSystemMessage(u"rmList", 0, "<rmList>" + rooms + "</rmList>");
    };
    const auto users = [&](int count) {
        QString users;
        for (int id = 1; id <= count; ++id)
            users += writeUser(RoomUser{id, u"player%1"_s.arg(id), variables(5)});
        return writeSystemMessage(
            u"joinOK", 7, "<pid id='0'/><vars><var n='server' t='n'>2</var></vars><uLs r='7'>" + users + "</uLs>");
    };
    // The elements and attributes of the markup, as the bound counts them.
    const auto shape = [](const QString& markup) {
        // A letter right after "<" counts opening and empty tags but not closing ones. An
        // attribute is counted by the last letter of its name with the equals sign and quote
        // behind it.
        static const QRegularExpression element(u"<[a-zA-Z]"_s);
        static const QRegularExpression attribute(u"[a-z]='"_s);
        return std::pair{markup.count(element), markup.count(attribute)};
    };
    // The most whole entries that the bound lets in beside the rest of the message.
    const auto fitting = [&](const QString& empty, const QString& entry) {
        const auto [elements, attributes] = shape(empty);
        const auto [entryElements, entryAttributes] = shape(entry);
        return std::min((kMaxMessageElements - elements) / entryElements,
                        (kMaxMessageAttributes - attributes) / entryAttributes);
    };
    const qsizetype roomsFitting = fitting(rooms(0), writeRoom(Room{1, u"Table 1"_s, variables(10)}));
    const qsizetype usersFitting = fitting(users(0), writeUser(RoomUser{1, u"player1"_s, variables(5)}));
    // The messages of 9,000 rooms and 6,000 users below are meant to be past the bound, which
    // these two lines make certain.
    ASSERT_LT(roomsFitting, 9'000);
    ASSERT_LT(usersFitting, 6'000);
    const struct {
        QString frame;
        const char* list;
        qsizetype entries; ///< read, the first of the list
    } messages[] = {
        // A zone of 2,000 tables, and a lobby of 4,000 users.
        {rooms(2'000), "rmList", 2'000},
        {users(4'000), "uLs", 4'000},
        {rooms(roomsFitting), "rmList", roomsFitting},
        {users(usersFitting), "uLs", usersFitting},
        // Past the bound by one, and by far: a larger zone's, and a larger lobby's.
        {rooms(roomsFitting + 1), "rmList", roomsFitting},
        {users(usersFitting + 1), "uLs", usersFitting},
        {rooms(9'000), "rmList", roomsFitting},
        {users(6'000), "uLs", usersFitting},
    };
    for (const auto& [frame, list, entries] : messages) {
        // A longer frame would be stopped by the splitter, so such a case would prove nothing
        // about reading.
        ASSERT_LT(frame.size(), FrameSplitter::kMaxFrameSize) << list;
        const Frame read = readFrame(frame);
        const auto* message = std::get_if<SystemMessage>(&read);
        ASSERT_TRUE(message) << list << entries;
        const bool isRooms = list == "rmList"_L1;
        EXPECT_EQ(message->action, isRooms ? "rmList" : "joinOK");
        EXPECT_EQ(message->room, isRooms ? 0 : 7);
        // Past the bound the list is cut after its last whole entry and the message is still
        // delivered, unlike other frames over a limit.
        ASSERT_EQ(isRooms ? std::ssize(message->rooms) : std::ssize(message->users), entries) << list;
        EXPECT_EQ(isRooms ? message->rooms.back().id : message->users.back().id, entries) << list;
        const Variables& last = isRooms ? message->rooms.back().variables : message->users.back().variables;
        // The last entry kept must have its full set of variables and not be cut in the middle.
        EXPECT_EQ(last.size(), isRooms ? 10 : 5) << list;
        if (!isRooms) {
            // What stands beside the list stays in the body's tree, also when the list itself was
            // cut.
            EXPECT_EQ(message->body.child("vars").child("var").text, "2") << "the room's variables";
        }
    }
}

TEST(Codec, ReadsARoomOrAUserByItsFirstNameAndVariablesAndTheirOwnTexts)
{
    // A name is the element's own text, so "Ta<b>x</b>ble" is "Table", and the variable "1<i/>2"
    // is 12. The second name, the second set of variables and the variable inside another element
    // are ignored. Rooms are also found outside a room list, which makes three of them. An id that
    // is missing or not a number reads as -1.
    const Frame read = readFrame(writeSystemMessage(
        u"rmList", 0,
        "<rmList><rm id='7'><n>Ta<b>x</b>ble</n><n>second</n><name>other</name><vars><var n='a' t='n'>1<i/>2</var>"
        "<x><var n='b' t='s'>inside another</var></x></vars><vars><var n='c' t='s'>later</var></vars></rm>"
        "<u i='1'/><rm/></rmList><rm id='8'><name>new</name></rm><uLs><u i='x'><n/></u><rm id='9'/></uLs>"));
    const auto* message = std::get_if<SystemMessage>(&read);
    ASSERT_TRUE(message);
    ASSERT_EQ(message->rooms.size(), 3u);
    EXPECT_EQ(message->rooms[0].id, 7);
    EXPECT_EQ(message->rooms[0].name, "Table");
    EXPECT_EQ(message->rooms[0].variables, (Variables{{"a", 12}}));
    EXPECT_EQ(message->rooms[1].id, -1);
    EXPECT_EQ(message->rooms[2].name, "new") << "a new room's name";
    ASSERT_EQ(message->users.size(), 1u);
    EXPECT_EQ(message->users[0].id, -1);
    // What is no room or user of its list stays in the tree.
    EXPECT_EQ(message->body.child("rmList").child("u").intAttribute("i"), 1);
    EXPECT_EQ(message->body.child("uLs").child("rm").intAttribute("id"), 9);
}

TEST(Codec, ReadsAFrameJustWithinEachLimit)
{
    using namespace hostile;
    const QString oneDeep = u"<obj t='o' o='a'>"_s;
    // A system message takes two elements, three attributes and five names of its own; its rooms are no part of its
    // tree. Rooms outside a room list are never cut to the bound, as a list is.
    const QString fourAttributes = u"<rm a='' b='' c='' d=''/>"_s;
    // The three attributes of the envelope are t, action and r. The division may leave up to three
    // attributes unused, and one more room of four still goes past the limit.
    const qsizetype roomsOfFour = (kMaxMessageAttributes - 3) / 4;
    // Each count leaves out what the envelope uses, so the whole message comes to the limit. The
    // tag around the long attribute adds nine bytes, six before the value and three after it,
    // which ends one byte below. Character data is no markup and may fill half a frame.
    const QString withinInXml[] = {
        manyAttributes(kMaxXmlAttributes),
        u"<a/>"_s.repeated(kMaxXmlTreeElements - 2),
        u"<rm/>"_s.repeated(kMaxMessageElements - 2),
        fourAttributes.repeated(roomsOfFour),
        namedElements(kMaxXmlNames - 5),
        "<e a='" + QString(kMaxXmlMarkupBytes - 10, u'x') + "'/>",
        "<c>" + QString(kXmlPieceBytes, u'x') + "<![CDATA[" + QString(FrameSplitter::kMaxFrameSize / 2, u'x') +
            "]]></c>",
    };
    // The counts are one higher than above. The two long pieces of markup go over by a whole piece
    // and not by one byte, so sizes in between are left untested.
    const QString pastInXml[] = {
        manyAttributes(kMaxXmlAttributes + 1),
        u"<a/>"_s.repeated(kMaxXmlTreeElements - 1),
        u"<rm/>"_s.repeated(kMaxMessageElements - 1),
        fourAttributes.repeated(roomsOfFour + 1),
        namedElements(kMaxXmlNames - 4),
        "<e a='" + QString(kMaxXmlMarkupBytes + kXmlPieceBytes, u'x') + "'/>",
        "<!--" + QString(kMaxXmlMarkupBytes + kXmlPieceBytes, u'x') + "-->",
    };
    for (const QString& markup : withinInXml)
        EXPECT_TRUE(std::holds_alternative<SystemMessage>(readFrame(inSystemBody(markup))))
            << qPrintable(markup.left(50));
    for (const QString& markup : pastInXml)
        EXPECT_TRUE(std::holds_alternative<UnknownFrame>(readFrame(inSystemBody(markup))))
            << qPrintable(markup.left(50));

    // A data object nests one level below the frame's own two.
    const auto nestedObject = [&](int depth) {
        return hostile::inDataObject(oneDeep.repeated(depth) + u"</obj>"_s.repeated(depth));
    };
    // The frame's object and its body are two levels already, so kMaxJsonDepth - 2 lists come to
    // exactly the limit.
    const auto nestedJson = [](int depth) { return inJson(u"["_s.repeated(depth) + u"]"_s.repeated(depth)); };
    // The JSON frame's object, its body and the list in it are three collections.
    const auto emptyJsonLists = [](int count) { return inJson('[' + u"[],"_s.repeated(count).chopped(1) + ']'); };
    const auto commented = [](const QString& members) { return hostile::inDataObject("<!-- -->" + members); };
    // The "whole" that opens a list counts as a value, so kMaxResponseValues - 1 more fill it.
    // With three attributes to an element, one element past the quotient breaks the limit whatever
    // the remainder.
    const struct {
        const char* name;
        QString within;
        QString past;
        qsizetype values; ///< at every depth, when it is read, or 0 for none that counts
    } limits[] = {
        {"nesting in XML", nestedObject(kMaxXmlDepth - 1), nestedObject(kMaxXmlDepth), 0},
        {"attributes of a document", inDataObject(u"<e a='' b='' c=''/>"_s.repeated(kMaxXmlAttributesInAll / 3)),
         inDataObject(u"<e a='' b='' c=''/>"_s.repeated(kMaxXmlAttributesInAll / 3 + 1)), 0},
        {"nesting in JSON", nestedJson(kMaxJsonDepth - 2), nestedJson(kMaxJsonDepth - 1), 0},
        {"collections in JSON", emptyJsonLists(kMaxJsonCollections - 3), emptyJsonLists(kMaxJsonCollections - 2),
         kMaxJsonCollections - 3},
        {"values in the string form", "%xt%whole%" + u"1%"_s.repeated(kMaxResponseValues - 1),
         "%xt%whole%" + u"1%"_s.repeated(kMaxResponseValues), kMaxResponseValues},
        {"values in JSON", inJson("[\"whole\"" + u",1"_s.repeated(kMaxResponseValues - 1) + ']'),
         inJson("[\"whole\"" + u",1"_s.repeated(kMaxResponseValues) + ']'), kMaxResponseValues},
        {"values in a data object", hostile::inDataObject(dataObjectValues(kMaxResponseValues)),
         hostile::inDataObject(dataObjectValues(kMaxResponseValues + 1)), kMaxResponseValues},
        {"values in a data object that only the XML reader reads", commented(dataObjectValues(kMaxResponseValues)),
         commented(dataObjectValues(kMaxResponseValues + 1)), kMaxResponseValues},
    };
    for (const auto& [name, within, past, values] : limits) {
        const ExtensionResponse read = responseOf(within);
        EXPECT_TRUE(read.data.isCollection()) << name;
        if (values > 0) {
            // Elements and named fields are added up, as a data object may spread its values over
            // both.
            EXPECT_EQ(read.data.size() + std::ssize(read.data.fields()), values) << name;
        }
        // The frame just past the limit is refused outright, not cut: readFrame was given no bound
        // here.
        EXPECT_TRUE(std::holds_alternative<UnknownFrame>(readFrame(past))) << name;
    }
}

} // namespace
} // namespace holdem::smartfox
