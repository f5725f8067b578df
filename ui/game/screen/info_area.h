#pragma once

// The info area at the bottom left of the game page, with three pages: the
// round's message ("Insert Credits", "Play 1 - 45 Credits"), the WIN picture
// with the win meter, and the name of the dealt hand's possible win.

#include "ui/game/round/game_view.h"
#include "ui/toolkit/shadow_caption.h"

#include <QImage>
#include <QWidget>

namespace vexley {

class PaintBoxWidget;

class InfoArea final : public QWidget {
  public:
    static constexpr int kWidth = 256;
    static constexpr int kHeight = 53;

    explicit InfoArea(QWidget* parent);

    void showPage(InfoPage page);
    InfoPage page() const { return page_; }
    void setMessage(const QString& text, const QColor& colour);
    void setPossible(const QString& name);
    void setWinPicture(const QImage& picture);
    void showWinPicture(bool shown);
    bool winPictureShown() const { return winShown_; }
    void setBackground(const QColor& colour);

    PaintBoxWidget& winMeter() { return *winMeter_; }
    const QString& message() const { return message_->text(); }
    const QString& possible() const { return possible_->text(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void layoutPage();

    InfoPage page_ = InfoPage::Info;
    QColor background_;
    QImage winPicture_;
    bool winShown_ = false;
    ShadowCaption* message_;
    ShadowCaption* possible_;
    PaintBoxWidget* winMeter_;
};

} // namespace vexley
