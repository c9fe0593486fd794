#pragma once

#include "platform/core/Timer.h"
#include "platform/scene/Node.h"
#include "poker/lobby/LobbyEvents.h"

#include <vector>

namespace holdem {

class Button;
class SafeImageLoader;
class Value;
struct HttpReply;

/// A slideshow of advertisements from a feed, with buttons to leaf through it. It starts to rotate once every picture
/// is there. A feed or a picture that fails is not reported.
class BuzzAd : public Node {
    Q_OBJECT

public:
    static constexpr QSizeF kSize{240, 120};

    explicit BuzzAd(const QString& feedAddress);

signals:
    /// Carries the link of the ad that shows.
    void adClicked(const holdem::BuzzAdEvent& event);

private:
    struct BuzzSlide {
        BuzzAdEvent link;
        double secondsOnScreen = 0;
        SafeImageLoader* picture = nullptr; ///< Hidden until it has loaded.
    };

    Button* addButton(const QString& name, const QString& icon, double x, int step);
    void onFeed(const HttpReply& reply);
    void addSlide(const Value& ad, double defaultSeconds);
    bool isLoaded(const BuzzSlide& slide) const;
    void checkLoads();
    void stay();
    void fadeBy(int step);

    Node* mcContainer_;
    Button* btnPrev_;
    Button* btnNext_;
    std::vector<BuzzSlide> slides_;
    int current_ = 0;
    double fadeSeconds_ = 0;
    int checksLeft_ = 3;
    Timer loadCheck_;
    Timer stay_;
};

} // namespace holdem
