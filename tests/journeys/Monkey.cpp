/*
 * One step draws a number below 100, and that number picks the kind of action: a server message, a
 * changed web page, a click, typing, a drag with a wheel turn, or the passing of time. Server
 * messages start from samples in which spoiled or wildValue swaps parts for odd ones, and both
 * kinds of message leave through send. The choices share the one generator random_, so adding,
 * removing or reordering a draw changes what a given seed does from that point on.
 */
#include "journeys/Monkey.h"

#include "platform/controls/Control.h"
#include "support/Corpus.h"

#include <QRegularExpression>

#include <limits>

namespace holdem {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Several of these sit at or past the limits of number types: 2147483647 and -2147483648 are the
// ends of a signed 32-bit integer, 3e9 no longer fits one, and 9.3e18 no longer fits a signed
// 64-bit one.
constexpr double kWildNumbers[] = {-1,  -2,   9,      10,   52,    0.5,    -0.001, 1000,      2147483647, -2147483648.0,
                                   3e9, 1e15, 9.3e18, 1e21, 1e300, -1e300, 1e-300, kInfinity, -kInfinity, kNaN};

// Walks the tree depth first and appends scene points to both lists. An invisible node ends the
// walk for its whole subtree. Controls must be reachable on the stage, while texts need only have
// their centre inside it, so a covered text still counts.
void collectTargets(Node& node, const Stage& stage, QList<QPointF>& controls, QList<QPointF>& texts)
{
    if (!node.isVisible())
        return;
    if ((node.isFocusable() || dynamic_cast<Control*>(&node)) && stage.isReachable(node))
        controls.append(node.mapToScene(node.bounds().center()));
    for (const ShownText& shown : node.shownTexts()) {
        if (const QPointF point = node.mapToScene(shown.rect.center()); Stage::kRect.contains(point))
            texts.append(point);
    }
    for (Node* child : node.childNodes())
        collectTargets(*child, stage, controls, texts);
}

} // namespace

Monkey::Monkey(quint32 seed, std::vector<Value> replies, Stage& stage, Driver& driver, house::House& house)
    : random_(seed), replies_(std::move(replies)), stage_(stage), driver_(driver), house_(house)
{
    // The sections are joined before the split, so only a NUL byte ends a frame, not the end of a
    // section.
    const auto frames = corpus(u"frames"_s);
    systemFrames_ = (frames[u"session"_s] + frames[u"room"_s]).split('\0');
}

void Monkey::step()
{
    // The bounds are cumulative, so each share is the gap to the one before: 48 in 100 steps send
    // a reply, 2 a system message, 1 spoils a page, 29 click, 8 type, 3 drag and 9 let time pass.
    const int roll = random_.bounded(100);
    if (roll < 48) {
        sendReply();
    } else if (roll < 50) {
        sendSystemMessage();
    } else if (roll < 51) {
        spoilPage();
    } else if (roll < 80) {
        click();
    } else if (roll < 88) {
        type();
    } else if (roll < 91) {
        const QPointF from = anyPoint();
        driver_.drag(from, anyPoint());
        driver_.wheel(from, random_.bounded(-9, 10));
    } else {
        const Milliseconds span(random_.bounded(chance(5) ? 30'000 : 1500));
        trace(u"advance %1"_s.arg(span.count()));
        driver_.advance(span);
    }
}

void Monkey::sendReply()
{
    const Value& sample = oneOf(replies_);
    // Even 0 percent does not keep the sample intact, because spoiled may still swap small
    // numbers.
    Value reply = spoiled(sample, oneOf(std::array{0, 10, 30, 90}));
    // Texts under these two keys and the first element are put back from the sample, so the wild
    // values land in the message's other parts.
    for (const QString& key : {u"_cmd"_s, u"0"_s}) {
        if (sample[key].isText())
            reply.set(key, sample[key]);
    }
    if (sample.size() > 0)
        reply.setElement(0, sample[0]);
    send(smartfox::writeExtensionResponse(reply));
}

void Monkey::sendSystemMessage()
{
    static const QRegularExpression value(uR"((?<= id='| i='| r='|CDATA\[)[^'\]]*)"_s);
    // The search starts at a random offset and takes the next value after it. An offset past the
    // last value finds none, and the frame goes out unchanged. The added 1 keeps the bound above
    // zero for an empty frame.
    QString frame = QString::fromUtf8(oneOf(systemFrames_));
    if (const auto match = value.match(frame, random_.bounded(int(frame.size()) + 1)); match.hasMatch())
        frame.replace(match.capturedStart(), match.capturedLength(), smartfox::escapeXml(wildValue().toText()));
    send(frame);
}

void Monkey::send(const QString& frame)
{
    trace(frame);
    for (house::Session* session : house_.sessions(u"demo"_s))
        session->socket().send(frame);
    // Now and then several messages arrive in one read.
    if (chance(70))
        driver_.settle();
}

void Monkey::spoilPage()
{
    // The path is drawn from pages already requested, so at least one request must have been made
    // by now. A path requested more often is also drawn more often.
    const std::vector<house::WebRequest> asked = house_.webRequests();
    QStringList fields;
    for (int count = random_.bounded(50); count > 0; --count)
        fields.append(wildValue().toText());
    const QString path = oneOf(asked).path;
    trace(u"page "_s + path);
    house_.overridePage(path, chance(20) ? house::WebReply::error(500) : house::WebReply::text(fields.join(u'#')));
}

void Monkey::click()
{
    QList<QPointF> controls;
    QList<QPointF> texts;
    collectTargets(stage_.root(), stage_, controls, texts);
    collectTargets(stage_.topLayer(), stage_, controls, texts);
    const QList<QPointF>& targets = chance(70) ? controls : texts;
    // With no targets the draw for chance(15) is skipped, and the point can be anywhere on the
    // stage.
    const QPointF point = targets.isEmpty() || chance(15) ? anyPoint() : oneOf(targets);

    // Taken as often as any other button, these would end every visit before it has seen much.
    for (const char* exit : {"mainmenu_btn", "logout_btn", "btn_gntsrv", "lobby_btn", "leaveButton"}) {
        const Node* button = driver_.find(exit);
        if (button && button->mapRectToScene(button->bounds()).contains(point) && chance(90))
            return;
    }
    trace(u"click %1 %2"_s.arg(point.x()).arg(point.y()));
    driver_.clickAt(point);
    if (chance(10))
        driver_.clickAt(point);
}

void Monkey::type()
{
    static const QStringList keys = u"Return Return Tab Tab Shift+Tab Space Up Down Left Right PgDown Home End "
                                    "Backspace Del Esc Ctrl+A Ctrl+X Ctrl+V Ctrl+Z"_s.split(u' ');
    const bool isKey = chance(60);
    const QString input = isKey ? oneOf(keys) : wildValue().toText().left(24);
    trace(u"type "_s + input);
    if (isKey)
        driver_.key(input);
    else
        driver_.type(input);
}

// Recurses one level at a time and leaves the original untouched. At 30 percent, a 4 has a 25
// percent chance of becoming a number from 0 to 8; failing that, it has a 30 percent chance of
// becoming wild. A collection is replaced as a whole with only a tenth of the percentage, here 3.
Value Monkey::spoiled(const Value& value, int percent)
{
    if (!value.isCollection()) {
        // A seat for a seat keeps the message believable enough to get past the first check.
        if (value.isNumber() && value.toNumber() < 9 && chance(25))
            return random_.bounded(9);
        return chance(percent) ? wildValue() : value;
    }
    if (chance(percent / 10))
        return wildValue();

    Value copy = Value::list();
    for (const Value& element : value.elements())
        copy.append(spoiled(element, percent));
    for (const auto& [key, field] : value.fields())
        copy.set(key, spoiled(field, percent));
    // Up to 59 extra elements are made from the original's elements, not from the growing copy.
    // The size is checked first because oneOf needs a range that is not empty.
    for (int more = value.size() > 0 && chance(percent / 2) ? random_.bounded(60) : 0; more > 0; --more)
        copy.append(spoiled(oneOf(value.elements()), percent));
    return copy;
}

Value Monkey::wildValue()
{
    const int roll = random_.bounded(100);
    if (roll < 20)
        return random_.bounded(13);
    if (roll < 60)
        return oneOf(kWildNumbers);
    if (roll < 90)
        return wildText();
    // The array is a temporary, but the chosen element is copied into the result before the array
    // is destroyed.
    return oneOf(std::array{Value(), Value(nullptr), Value(true), Value::list(), Value::list({7, "Ann"})});
}

QString Monkey::wildText()
{
    static const QStringList texts{"",
                                   " ",
                                   "demo",
                                   "Ann",
                                   "TXH",
                                   "undefined",
                                   "%1 %2 %u %",
                                   "1,,2,:|#/",
                                   "99:-1:1e9:x:::",
                                   "../../x",
                                   "<font size='1e9'><a href='event:x'>&amp;]]>",
                                   "{\"a\":[",
                                   "one\ntwo\r\n",
                                   "\u202Eשלום 牌 \U0001F0A1",
                                   QString(40, u'9'),
                                   QString(600, u'W')};
    if (chance(85))
        return oneOf(texts);
    // The shape of a table in the room list, or of a hand in the menu's list.
    QStringList values;
    while (values.size() < 22)
        values.append(chance(50) ? numberText(oneOf(kWildNumbers)) : QString::number(random_.bounded(10)));
    return values.join(oneOf(std::array{u',', u',', u':'}));
}

QPointF Monkey::anyPoint()
{
    // Braces evaluate their values from left to right, so x is drawn before y whatever the
    // compiler.
    return {random_.bounded(Stage::kRect.width()), random_.bounded(Stage::kRect.height())};
}

void Monkey::trace(const QString& step)
{
    // The variable is read once, on the first call, so setting it later in the run has no effect.
    static const bool tracing = qEnvironmentVariableIsSet("HOLDEM_MONKEY_TRACE");
    if (tracing)
        qInfo().noquote() << step;
}

} // namespace holdem
