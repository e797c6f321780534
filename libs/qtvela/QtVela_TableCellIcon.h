#ifndef QtVela_TableCellIconH
#define QtVela_TableCellIconH

#include <QWidget>

#include "QtVela_Export.h"
#include "QtVela_TooltipPopupController.h"

class QTableWidget;

namespace QtVela {

/*! A small widget for a table cell (QTableWidget::setCellWidget) that paints one icon, centred and
	2 pixels inside its shorter side, and opens the library's own tool-tip bubble 50 ms after the
	mouse enters it. While the row under it is selected it paints the selected icon instead. The
	icon paths are shared by all cells. GUI thread only.
*/
class QTVELA_EXPORT TableCellIcon : public QWidget {
	Q_OBJECT
public:
	explicit TableCellIcon(QWidget * parent = nullptr);

	/*! The icon path of all cells ("qrc:" URLs are understood); empty: nothing is painted. */
	static void setNormalIcon(const QString & path);
	/*! The icon path of all cells while their row is selected; empty: the normal icon. */
	static void setSelectedIcon(const QString & path);
	static QString normalIcon() { return m_normalIcon; }
	static QString selectedIcon() { return m_selectedIcon; }

	/*! The bubble's text; empty: no bubble. */
	void setTooltipText(const QString & text);
	QString tooltipText() const { return m_tooltip.content(); }

	/*! Whether the table row under the widget's top-left corner is selected; false outside a
		table (or before the first show, when the table is looked up).
	*/
	bool isRowSelected() const;

	/*! The table holding the cell; null until found at a show. */
	QTableWidget * table() const { return m_table; }
	const TooltipPopupController & tooltipController() const { return m_tooltip; }

protected:
	/*! Enter: the bubble is scheduled (50 ms); leave: it hides. Then the widget's own handling. */
	bool event(QEvent * event) override;
	/*! The icon (s - 4) x (s - 4) logical pixels, s the shorter side; nothing when s <= 4. */
	void paintEvent(QPaintEvent * event) override;
	/*! Looks up the table among the ancestors (until one is found) and repaints the cell on
		every selection change of the table.
	*/
	void showEvent(QShowEvent * event) override;

private:
	static QString			m_normalIcon;
	static QString			m_selectedIcon;

	TooltipPopupController	m_tooltip;
	QTableWidget *			m_table = nullptr;
};

} // namespace QtVela

#endif // QtVela_TableCellIconH
