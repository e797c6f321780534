#ifndef HyrDefinitionListItemsH
#define HyrDefinitionListItemsH

#include <string>

#include <QColor>
#include <QString>

class QTableWidget;
class QTableWidgetItem;

/*! The cells of a definition row in the condition dock lists: a colour swatch and the name, drawn
	by whether anything in the project refers to the definition.
*/

/*! Puts an empty cell with a solid background of 'color' into column 0 of 'row'; 'selectable'
	decides whether the cell takes part in the row selection.
*/
void setDefinitionSwatchItem(QTableWidget * table, int row, const QColor & color, bool selectable);

/*! Puts the name (UTF-8) into column 1 of 'row', selectable and enabled but not editable, with the
	tool tip; returns the cell.
*/
QTableWidgetItem * setDefinitionNameItem(QTableWidget * table, int row, const std::string & name,
										 const QString & toolTip = QString());

/*! A used definition: the default font in black; an unused one: the default font in italics and
	grey (128, 128, 128).
*/
void markDefinitionUsage(QTableWidgetItem * nameItem, bool used);

/*! After a rebuild: selects the row that was current before (clamped to the new last row) and
	returns true, or returns false when there was none or the table is empty.
*/
bool reselectDefinitionRow(QTableWidget * table, int previousRow);

/*! Selects the first row whose name cell shows exactly 'name'; false when no row does. */
bool selectDefinitionRow(QTableWidget * table, const QString & name);

#endif // HyrDefinitionListItemsH
