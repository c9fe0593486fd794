/*
 * Makes each frame from two kinds of part: wrappers that put markup at one place in a frame, and
 * generators that repeat a cheap shape many times over. The wrappers only join text and check
 * nothing, so what goes in must suit its place. The table at the end pairs the two in functions,
 * and `frames` hands it out without building a single text.
 */
#include "support/HostileFrames.h"

#include "platform/core/Literals.h"
#include "platform/smartfox/Xml.h"

namespace holdem::hostile {

QString inSystemBody(const QString& markup)
{
    return u"<msg t='sys'><body action='pubMsg' r='5'>"_s + markup + u"</body></msg>"_s;
}

QString inResponseBody(const QString& markup)
{
    return u"<msg t='xt'><body action='xtRes' r='-1'>"_s + markup + u"<![CDATA[<dataObj></dataObj>]]></body></msg>"_s;
}

// `members` must not hold "]]>", which would end the CDATA early.
QString inDataObject(const QString& members)
{
    return u"<msg t='xt'><body action='xtRes' r='-1'><![CDATA[<dataObj>"_s + members + u"</dataObj>]]></body></msg>"_s;
}

// The data object itself is escaped along with its members, so an XML reader sees one run of text
// here and no elements.
QString inEscapedDataObject(const QString& members)
{
    return u"<msg t='xt'><body action='xtRes' r='-1'>"_s +
           smartfox::escapeXml(u"<dataObj>"_s + members + u"</dataObj>"_s) + u"</body></msg>"_s;
}

// `data` has to be one whole JSON value; the two braces after it close "b" and the frame.
QString inJson(const QString& data)
{
    return uR"({"t":"xt","b":{"r":-1,"o":)"_s + data + u"}}"_s;
}

QString manyAttributes(int count)
{
    QString element = u"<e"_s;
    // The index keeps the names apart, as XML allows a name once per element: a count of 2 gives
    // <e a0='' a1=''/>.
    for (int attribute = 0; attribute < count; ++attribute)
        element += u" a%1=''"_s.arg(attribute);
    return element + u"/>"_s;
}

QString namedElements(int count)
{
    QString elements;
    for (int element = 0; element < count; ++element)
        elements += u"<e%1/>"_s.arg(element);
    return elements;
}

QString dataObjectValues(int count, QStringView key)
{
    QString members;
    // The key is filled in first, then the value: "k%1" at index 1 gives <var n='k1'
    // t='n'>1</var>. A `key` without "%1" would give every member the same name.
    for (int value = 0; value < count; ++value)
        members += u"<var n='%1' t='n'>%2</var>"_s.arg(key.toString().arg(value)).arg(value);
    return members;
}

QString nestedLists(int lists, int depth)
{
    // Two lists of depth 3 give [[[]]],[[[]]]. `chopped` takes off the last comma, so `lists` must
    // be at least 1.
    return (u"["_s.repeated(depth) + u"]"_s.repeated(depth) + u',').repeated(lists).chopped(1);
}

namespace {

QString deepLists()
{
    // 1,950 lists of 2,000 brackets and a comma each, less the last comma: 3,901,949 characters.
    // The callers add the enclosing brackets.
    return nestedLists(1'950, 1'000);
}

// The lambdas capture nothing, so they convert to the plain function pointer in `Frame` and the
// table can be constexpr.
constexpr Frame kFrames[] = {
    {"AttributesInASystemMessage", [] { return inSystemBody(manyAttributes(40'000)); }},
    {"AttributesInAResponseBody", [] { return inResponseBody(manyAttributes(40'000)); }},
    {"AttributesInADataObject", [] { return inDataObject(manyAttributes(40'000)); }},
    {"AttributesFillingAFrame", [] { return inSystemBody(manyAttributes(340'000)); }},
    {"EmptyElements", [] { return inSystemBody(u"<a/>"_s.repeated(990'000)); }},
    {"DeepListsAsJson", [] { return inJson(u'[' + deepLists() + u']'); }},
    {"DeepListsInAnObjectAsJson", [] { return inJson(uR"({"_cmd":"zzzz","a":[)"_s + deepLists() + u"]}"_s); }},
    {"NamedMembersOfManyObjects",
     [] {
         // Made once and used in all 127 objects, which comes to 130,048 members; their keys
         // differ only within an object.
         const QString members = dataObjectValues(1'024, u"k%1");
         QString objects;
         for (int object = 0; object < 127; ++object)
             objects += u"<obj t='o' o='o%1'>"_s.arg(object) + members + u"</obj>"_s;
         return inDataObject(objects + u"<var n='0' t='s'>noSuchCommand</var>"_s);
     }},
    {"NumbersAsJson", [] { return inJson(u"[\"zzzz\""_s + u",1"_s.repeated(2'000'000) + u']'); }},
    {"NumbersAsJsonInAText", [] { return u"%xt%achieved%-1%["_s + u"1,"_s.repeated(1'900'000) + u"1]%"_s; }},
    {"NamedValuesBeforeTheCommand",
     [] { return inDataObject(dataObjectValues(100'000, u"k%1") + u"<var n='0' t='s'>noSuchCommand</var>"_s); }},
};

} // namespace

std::span<const Frame> frames()
{
    return kFrames;
}

// GoogleTest finds this by the argument's namespace. It prints the name alone, so no text of
// megabytes is made for a message.
void PrintTo(const Frame& frame, std::ostream* out)
{
    *out << frame.name;
}

} // namespace holdem::hostile
