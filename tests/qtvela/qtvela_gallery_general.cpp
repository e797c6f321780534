/*
 * Builds two demonstration windows in code and runs the Qt event loop on the chosen one;
 * showGeneralWidgets selects by its text argument. Each window is a local of the function that
 * fills it, so it lives through the exec call at the end of that function and takes its child
 * widgets with it when the function returns. Small helpers supply the form pages and a painted
 * picture, so these need no data from outside.
 */
#include <cmath>
#include <cstdio>

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <QtVela_TableCellIcon.h>
#include <QtVela_TextEditorExtended.h>
#include <QtVela_ThumbnailHoverToSelect.h>
#include <QtVela_ToolBox.h>
#include <QtVela_TooltipCheckBox.h>
#include <QtVela_TooltipLabel.h>
#include <QtVela_TooltipRadioButton.h>
#include <QtVela_TreeWidget.h>

namespace {

/*! A page of form rows. */
QWidget * formPage(const QStringList & rows) {
	// The page starts without a parent, so the receiver has to take it over; here the pages go
	// straight into addPage.
	QWidget * page = new QWidget;
	QFormLayout * form = new QFormLayout(page);
	// The text form of addRow creates the label itself and makes the edit its buddy.
	for (const QString & row : rows)
		form->addRow(row, new QLineEdit("0.0", page));
	return page;
}

/*! A small picture of a wall: three layers side by side. */
QPixmap wallPicture() {
	QPixmap p(320, 160);
	// A new pixmap has undefined content, so it is filled before anything is painted on it.
	p.fill(QColor("#f3efe6"));
	QPainter painter(&p);
	// The three layers touch without gaps: 20 + 40 = 60, 60 + 160 = 220 and 220 + 80 = 300. The
	// frame drawn last starts at 20 with width 280 and so ends at the same 300; changing one width
	// means moving its neighbours and the frame.
	painter.fillRect(20, 20, 40, 120, QColor("#c9c1b0"));
	painter.fillRect(60, 20, 160, 120, QColor("#b5523b"));
	painter.fillRect(220, 20, 80, 120, QColor("#f2d45c"));
	painter.setPen(QPen(Qt::black, 2));
	painter.drawRect(20, 20, 280, 120);
	return p;
}

/*! The tool box with three pages (one checkable, one coloured, one with a tool tip), the tool-tip
	widgets, a table with cell icons, the hover thumbnail and the tree widget.
*/
int showToolBox() {
	QWidget window;
	window.setWindowTitle("QtVela tool box and tool tips");
	QHBoxLayout * row = new QHBoxLayout(&window);

	QtVela::ToolBox * box = new QtVela::ToolBox(&window);
	box->addPage("Layer materials", formPage({"Brick thickness [m]", "Plaster thickness [m]", "Insulation thickness [m]"}));
	// The icon is passed by address below, so it is a named local that stays alive until the event
	// loop has ended.
	QIcon icon = window.style()->standardIcon(QStyle::SP_DriveHDIcon);
	box->addPage("Moisture sources", formPage({"Source strength [kg/m²h]", "Depth [m]"}), &icon);
	box->addPage("Climate", formPage({"Outdoor climate", "Indoor climate", "Rain exposure"}));
	// Pages are addressed by the order of the addPage calls, counted from zero: 1 is the moisture
	// page and 2 the climate page. Inserting a page earlier shifts these numbers.
	box->setPageCheckable(1, true, "Use moisture sources");
	box->setPageColor(2, QColor("#2e8b57"));
	box->setPageToolTip(2, "<b>Climate conditions</b><br>Outdoor and indoor climate of the construction; "
						   "the rain load follows the orientation of the wall.");
	box->setMinimumWidth(320);
	row->addWidget(box, 1);

	QWidget * right = new QWidget(&window);
	QVBoxLayout * col = new QVBoxLayout(right);
	QtVela::TooltipLabel * label = new QtVela::TooltipLabel("Thermal conductivity", right);
	label->setTooltipText("Conductivity of the <b>dry</b> material at 10 °C.");
	col->addWidget(label);
	// This label gets no tool tip text, to stand beside the one that has it.
	QtVela::TooltipLabel * plain = new QtVela::TooltipLabel("Bulk density (no tool tip)", right);
	col->addWidget(plain);
	QtVela::TooltipCheckBox * check = new QtVela::TooltipCheckBox("Consider rain load", right);
	check->setTooltipText("Driving rain on the <i>exterior</i> surface.");
	col->addWidget(check);
	// Both radio buttons have the same parent, which is what makes Qt treat them as mutually
	// exclusive.
	QtVela::TooltipRadioButton * radio = new QtVela::TooltipRadioButton("Vapour transport only", right);
	radio->setTooltipText("No liquid transport in any layer.");
	col->addWidget(radio);
	col->addWidget(new QtVela::TooltipRadioButton("Vapour and liquid transport", right));

	// A static call: the icon is set for the class, before the first cell is created.
	QtVela::TableCellIcon::setNormalIcon("qrc:/gfx/tooltiplabel_info_light.png");
	QTableWidget * table = new QTableWidget(3, 2, right);
	table->setSelectionBehavior(QAbstractItemView::SelectRows);
	table->setHorizontalHeaderLabels({"Layer", "Info"});
	const QStringList layers{"Lime plaster", "Brick", "Mineral wool"};
	// The bound 3 has to agree with the row count of the table and the length of the layer list.
	// The table takes ownership of the items and the cell widgets.
	for (int i = 0; i < 3; ++i) {
		table->setItem(i, 0, new QTableWidgetItem(layers[i]));
		QtVela::TableCellIcon * cell = new QtVela::TableCellIcon(table);
		cell->setTooltipText(QString("Layer %1: <b>%2</b>").arg(i + 1).arg(layers[i]));
		table->setCellWidget(i, 1, cell);
	}
	table->setMaximumHeight(130);
	col->addWidget(table);

	QtVela::ThumbnailHoverToSelect * thumb = new QtVela::ThumbnailHoverToSelect(right);
	thumb->setMinimumHeight(150);
	thumb->setThumbnail(wallPicture(), 1, QString());
	col->addWidget(thumb);
	// A second thumbnail without a picture shows how the widget looks when empty.
	QtVela::ThumbnailHoverToSelect * empty = new QtVela::ThumbnailHoverToSelect(right);
	empty->setMinimumHeight(80);
	col->addWidget(empty);
	QObject::connect(thumb, &QtVela::ThumbnailHoverToSelect::clicked, []() { std::printf("thumbnail clicked\n"); });

	QtVela::TreeWidget * tree = new QtVela::TreeWidget(right);
	tree->setHeaderLabels({"Construction", "Thickness"});
	// The constructor argument decides the level: the tree makes a top item, another item makes a
	// child. The tree owns them, so the pointers of the children are not kept.
	QTreeWidgetItem * wall = new QTreeWidgetItem(tree, QStringList{"Exterior wall", "0.380 m"});
	new QTreeWidgetItem(wall, QStringList{"Brick", "0.365 m"});
	new QTreeWidgetItem(wall, QStringList{"Lime plaster", "0.015 m"});
	// Comes after the items are added, because expandAll affects just those already present.
	tree->expandAll();
	tree->setMaximumHeight(110);
	col->addWidget(tree);
	row->addWidget(right, 1);

	window.resize(820, 700);
	window.show();
	return QApplication::exec();
}

/*! The line-numbered editor with a data file: coloured header rows and column markers. */
int showEditor() {
	QtVela::TextEditorExtended editor;
	editor.setWindowTitle("QtVela line-numbered editor");
	QStringList text{"# Outdoor climate Potsdam, hourly values", "# time [h]  T [C]  RH [%]  rain [l/m2h]",
					 "# -----------------------------------------"};
	// Fixed field widths put the numbers in constant columns: time takes columns 0 to 8, then two
	// blanks, temperature 11 to 16, humidity 19 to 24. Rain is 0.8 for hours 3, 10, 17, 24, 31 and
	// 38, otherwise 0.0.
	for (int h = 0; h < 40; ++h)
		text << QString("%1  %2  %3  %4").arg(h, 9).arg(5.0 + 4 * std::sin(h / 3.8), 6, 'f', 1)
				.arg(80 - 12 * std::sin(h / 3.8), 6, 'f', 0).arg(h % 7 == 3 ? 0.8 : 0.0, 11, 'f', 1);
	editor.setPlainText(text.join('\n'));
	editor.colorRows(0, 3, QColor("#dbe9f7"));
	editor.addColumnMarker(3, 11, 6, QColor("#d9534f"));
	editor.addColumnMarker(3, 19, 6, QColor("#2e8b57"));
	editor.resize(620, 520);
	editor.show();
	return QApplication::exec();
}

} // namespace


/*! qtvela_gallery toolbox: tool box, tool-tip widgets, cell icons, thumbnail and tree;
	qtvela_gallery editor: the line-numbered editor.
*/
int showGeneralWidgets(QApplication & /*app*/, const QString & what) {
	// Any text other than "editor" leads to the tool box window.
	if (what == "editor")
		return showEditor();
	return showToolBox();
}
