#include "gui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QPointer>

#include "gui/result_view.h"

namespace sorane::gui {
namespace {

// A menu item's caption as it is read: "&K" marks the access letter and
// "&&" stands for one "&".
QString ReadCaption(const QString& caption) {
  QString read;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&' && ++i == caption.size()) break;
    read += caption[i];
  }
  return read;
}

// A checkable item of a drop-down menu, described as a check box: its
// caption, whether it is checked, and one action that toggles it.
class ToggleMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  ToggleMenuItem(QAction* action, QMenu* menu) : action_(action), menu_(menu) {}

  bool isValid() const override { return action_ && menu_; }
  QObject* object() const override { return action_; }
  QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(menu_);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text kind) const override {
    if (!action_) return {};
    switch (kind) {
      case QAccessible::Name:
        return ReadCaption(action_->text());
      case QAccessible::Accelerator:
        return QKeySequence::mnemonic(action_->text()).toString(QKeySequence::NativeText);
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid() || !menu_->isVisible()) return {};
    return menu_->actionGeometry(action_).translated(menu_->mapToGlobal(QPoint(0, 0)));
  }
  QAccessible::Role role() const override { return QAccessible::CheckBox; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) return state;
    state.invisible = !menu_->isVisible() || !action_->isVisible();
    state.focused = menu_->activeAction() == action_;
    state.disabled = !action_->isEnabled();
    state.checkable = true;
    state.checked = action_->isChecked();
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }
  QStringList actionNames() const override { return {toggleAction()}; }
  void doAction(const QString& name) override {
    if (name == toggleAction() && action_ && action_->isEnabled()) action_->trigger();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QAction> action_;
  QPointer<QMenu> menu_;
};

// The drop-down menu that shows `action`, if any.
QMenu* MenuOf(QAction* action) {
  for (QObject* shown_in : action->associatedObjects())
    if (auto* menu = qobject_cast<QMenu*>(shown_in)) return menu;
  return nullptr;
}

QAccessibleInterface* Describe(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String(ResultView::staticMetaObject.className())) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
  }
  if (class_name == QLatin1String("QAction")) {
    auto* action = static_cast<QAction*>(object);
    if (QMenu* menu = MenuOf(action); menu && action->isCheckable())
      return new ToggleMenuItem(action, menu);
  }
  return nullptr;
}

}  // namespace

void DescribeControlsForScreenReaders() {
  static const bool installed = [] {
    QAccessible::installFactory(Describe);
    return true;
  }();
  (void)installed;
}

}  // namespace sorane::gui
