#pragma once

#include "login/kit/Screen.h"

namespace holdem {
class Shape;
}

namespace holdem::login {

class Pictures;

/// Changes the player's picture: to a file of their own, or to one of the stock pictures.
class PictureScreen : public Screen {
public:
    explicit PictureScreen(Pictures& pictures);

private:
    void addUpload();
    void showProgress(double share);
    void showOutcome(const QString& text, bool good);
    void selectAvatar(const QStringList& ids);

    Pictures& pictures_;
    Node* progres = nullptr;
    Shape* progressBar = nullptr;
    Text* uploadMsg = nullptr;
    MessageLine* stat_txt = nullptr;
    Node* mc_avatar;
    Node* mc_panel;
    QPointer<Node> curPanel; ///< the selected look of the chosen tile
    std::optional<QString> chosen_;
};

} // namespace holdem::login
