#ifndef V2D_ItemVisibilityWidgetH
#define V2D_ItemVisibilityWidgetH

#include <QWidget>

#include "V2D_ObjectsVisibility.h"

namespace V2D {

namespace Ui {
class ItemVisibilityWidget;
}

/*! One tristate check box per kind of sketch item: checked shown (0), partially checked greyed
	(1), unchecked hidden (2). Every state change emits valueChanged() with all six values.
*/
class ItemVisibilityWidget : public QWidget {
	Q_OBJECT
public:
	explicit ItemVisibilityWidget(QWidget * parent = nullptr);
	~ItemVisibilityWidget() override;

	/*! Sets the check states (values other than 0 and 1 uncheck); each changed box emits. */
	void setVisibilities(const V2D::ObjectVisibilities & visibilities);
	/*! The six values read from the check boxes. */
	V2D::ObjectVisibilities visibilities() const;

signals:
	void valueChanged(V2D::ObjectVisibilities visibilities);

public slots:
	/*! Emits valueChanged() with the current values. */
	void onValueChanged();

private:
	Ui::ItemVisibilityWidget * m_ui;
};

} // namespace V2D

#endif // V2D_ItemVisibilityWidgetH
