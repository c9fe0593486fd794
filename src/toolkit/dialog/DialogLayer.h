#pragma once

#include "toolkit/dialog/DialogBox.h"
#include "toolkit/dialog/DialogEvent.h"

namespace holdem {

/// Holds dialog boxes: centres them, dims the screen behind those that show, and lets a modal one block the others.
class DialogLayer : public Node {
public:
    using PanelAction = std::function<void(Node& panel)>;

    /// `panel`, if given, is stretched over the layer and shows while any box does. A hide action must hide it.
    DialogLayer(double width, double height, std::unique_ptr<Node> panel = {}, PanelAction showAction = {},
                PanelAction hideAction = {});

    /// Takes the box over, hides it, builds it and centres it.
    DialogBox* add(std::unique_ptr<DialogBox> box);
    /// Moves the box to just above the panel, beneath the other boxes, unless the layer is locked.
    void prioritize(DialogBox* box);
    /// Locks the layer and disables every box but that one.
    void isolate(const DialogBox* box);
    void release();
    /// Hides every box but that one.
    void alone(const DialogBox* box);
    bool locked() const { return locked_; }

private:
    void hear(const DialogEvent& event);
    void updatePanel();

    QSizeF size_;
    Node* panel_ = nullptr;
    PanelAction showAction_;
    PanelAction hideAction_;
    QList<DialogBox*> stack_;
    bool locked_ = false;
};

} // namespace holdem
