/*
 * Builds the controls beside the sketch and turns their Qt signals into the panel's own, so that
 * receivers need not know the widgets. Selection data goes the other way: setSelectedItems() turns
 * graphics items into list texts. The start values are set before the signals are connected, which
 * keeps construction silent.
 */
#include "V2D_SidePanel.h"

#include <sstream>

#include <QComboBox>
#include <QGraphicsItem>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "V2D_AreaAssignmentGraphicsItem.h"
#include "V2D_EdgeGraphicsItem.h"
#include "V2D_MaterialAssignmentGraphicsItem.h"

namespace V2D {

namespace {

/*! A group box with a vertical layout holding 'child'. */
QGroupBox * groupBox(const QString & title, QWidget * child, QSizePolicy::Policy vertical, QWidget * parent) {
	QGroupBox * box = new QGroupBox(title, parent);
	box->setSizePolicy(QSizePolicy::Expanding, vertical);
	QVBoxLayout * layout = new QVBoxLayout(box);
	// Moves the child from the panel to the box, which then owns it and deletes it.
	child->setParent(box);
	layout->addWidget(child);
	return box;
}

/*! The side panel's text of one selected item. */
QString itemText(const QGraphicsItem * item) {
	if (item == nullptr)
		return QString();
	std::stringstream text;
	// The type() comparison is what makes each static_cast valid, so the Type constants of these
	// item classes must stay distinct.
	if (item->type() == MaterialAssignmentGraphicsItem::Type)
		text << static_cast<const MaterialAssignmentGraphicsItem *>(item)->materialAssignment();
	else if (item->type() == EdgeGraphicsItem::Type)
		text << static_cast<const EdgeGraphicsItem *>(item)->edge();
	else if (item->type() == AreaAssignmentGraphicsItem::Type)
		return static_cast<const AreaAssignmentGraphicsItem *>(item)->name();
	// A type matched by no branch has written nothing to the stream, so the result is an empty
	// string.
	return QString::fromStdString(text.str());
}

} // namespace


SidePanel::SidePanel(QWidget * parent) :
	QWidget(parent)
{
	QVBoxLayout * layout = new QVBoxLayout(this);

	m_listWidget = new QListWidget(this);
	layout->addWidget(groupBox(tr("Selected Items"), m_listWidget, QSizePolicy::Expanding, this));

	m_comboBoxFontSize = new QComboBox(this);
	m_comboBoxFontSize->addItems({ "8", "10", "12", "16", "20" });
	// For a combo box that is not editable, the text must equal one of the entries; otherwise the
	// selection stays as it was.
	m_comboBoxFontSize->setCurrentText("10");
	layout->addWidget(groupBox(tr("Font size"), m_comboBoxFontSize, QSizePolicy::Minimum, this));

	m_sliderLineWidth = new QSlider(Qt::Horizontal, this);
	m_sliderLineWidth->setRange(1, 5);
	m_sliderLineWidth->setValue(1);
	m_sliderLineWidth->setCursor(Qt::OpenHandCursor);
	layout->addWidget(groupBox(tr("Line Width"), m_sliderLineWidth, QSizePolicy::Minimum, this));

	m_comboBoxUnit = new QComboBox(this);
	m_comboBoxUnit->addItems({ "mm", "cm", "m" });
	m_comboBoxUnit->setCurrentText("m");
	layout->addWidget(groupBox(tr("Unit"), m_comboBoxUnit, QSizePolicy::Minimum, this));

	m_pushButtonExport = new QPushButton(tr("Export Measurement Chains"), this);
	layout->addWidget(m_pushButtonExport);
	m_pushButtonImport = new QPushButton(tr("Import Measurement Chains"), this);
	layout->addWidget(m_pushButtonImport);

	// The signal also fires when code changes the selection through fontSizeComboBox(), not only
	// on user input; block the combo box's signals to set it silently.
	connect(m_comboBoxFontSize, &QComboBox::currentTextChanged, this, [this](const QString & text) {
		bool ok = false;
		const int size = text.toInt(&ok, 10);
		// The entry "12" is sent as 12; a text that is no decimal number is sent as 0, which
		// receivers have to expect.
		emit fontSizeChanged(ok ? size : 0);
	});
	// Covers keyboard, wheel and dragging; with Qt's default tracking, a drag from 1 to 4 reports
	// the values it passes and not just the last one.
	connect(m_sliderLineWidth, &QSlider::valueChanged, this, &SidePanel::measurementChainWidthChanged);
	// The closed hand marks a drag in progress; the release handler below must restore the open
	// hand, or the cursor would stay closed.
	connect(m_sliderLineWidth, &QSlider::sliderPressed, this, [this]() {
		m_sliderLineWidth->setCursor(Qt::ClosedHandCursor);
	});
	connect(m_sliderLineWidth, &QSlider::sliderReleased, this, [this]() {
		m_sliderLineWidth->setCursor(Qt::OpenHandCursor);
	});
	connect(m_comboBoxUnit, &QComboBox::currentTextChanged, this, &SidePanel::unitChanged);
	// on the mouse press: the status text comes also when the export is cancelled afterwards
	connect(m_pushButtonExport, &QPushButton::pressed, this, [this]() {
		// Directly connected receivers finish their work before the status text is emitted, so the
		// text replaces any message they set through the same display.
		emit exportButtonPressed();
		emit statusMessageChanged(tr("Xml exported!"));
	});
	connect(m_pushButtonImport, &QPushButton::pressed, this, &SidePanel::importButtonPressed);
}


void SidePanel::setSelectedItems(QList<QGraphicsItem*> items) {
	// Rows are rebuilt from scratch, and an item without text still gets a row, so row i belongs
	// to items[i]. Only texts are kept, so the list does not depend on how long the items live.
	m_listWidget->clear();
	for (const QGraphicsItem * item : items)
		m_listWidget->addItem(itemText(item));
}

} // namespace V2D
