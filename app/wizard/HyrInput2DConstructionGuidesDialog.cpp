/*
 * Keeps two vectors of positions and shows each as a list on its own tab, with one number input
 * that follows the current item of the tab in front. Setting, moving and removing guides update
 * the vectors and the remembered selection first; fillLists() then rebuilds both lists, restores
 * the selection and refreshes the input. List rows are matched to vector entries by index, so a
 * change to a vector has to end in that refill.
 */
#include "HyrInput2DConstructionGuidesDialog.h"
#include "ui_HyrInput2DConstructionGuidesDialog.h"

#include <algorithm>

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <QtVela_Locale.h>
#include <QtVela_ValidatingLineEdit.h>

namespace {

/*! Fills a list with one item per position: "1.250 m", the position in the user role. */
void fillList(QListWidget * list, const std::vector<double> & positions) {
	list->clear();
	for (double pos : positions) {
		// Passing the list to the constructor appends the item and hands over its ownership. Only
		// the text is rounded: 1.25004 is shown with three decimals, while the user role keeps
		// 1.25004.
		QListWidgetItem * item = new QListWidgetItem(QtVela::Locale().toString(pos, 'f', 3) + " m", list);
		item->setData(Qt::UserRole, pos);
	}
}

/*! Makes the first item at exactly 'position' current and selected; nothing when none matches. */
void selectPosition(QListWidget * list, double position) {
	for (int i = 0; i < list->count(); ++i) {
		// Exact comparison works because the user role holds the unrounded double from the vector.
		// With two guides at 2.5 the upper row is taken.
		if (list->item(i)->data(Qt::UserRole).toDouble() == position) {
			list->setCurrentRow(i);
			list->item(i)->setSelected(true);
			return;
		}
	}
}

} // namespace


HyrInput2DConstructionGuidesDialog::HyrInput2DConstructionGuidesDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrInput2DConstructionGuidesDialog)
{
	m_ui->setupUi(this);
	QVBoxLayout * layout = new QVBoxLayout(m_ui->widgetPositionEdit);
	layout->setContentsMargins(0, 0, 0, 0);
	m_positionEdit = new QtVela::ValidatingLineEdit(m_ui->widgetPositionEdit);
	m_positionEdit->setup(-1e6, 1e6, tr("Must be a valid number."), true, true);
	layout->addWidget(m_positionEdit);

	connect(m_ui->tabWidget, &QTabWidget::currentChanged, this, [this]() { updatePositionEdit(); });
	connect(m_ui->listHorizontal, &QListWidget::itemSelectionChanged, this, [this]() { updatePositionEdit(); });
	connect(m_ui->listVertical, &QListWidget::itemSelectionChanged, this, [this]() { updatePositionEdit(); });
	connect(m_ui->pushButtonMoveSelected, &QPushButton::clicked, this, [this]() { moveSelected(); });
	connect(m_ui->pushButtonRemoveSelected, &QPushButton::clicked, this, [this]() { removeSelected(); });
	connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
	updatePositionEdit();
}


HyrInput2DConstructionGuidesDialog::~HyrInput2DConstructionGuidesDialog() {
	// The Ui object is outside Qt's parent ownership and has to be deleted here; the widgets it
	// points to belong to the dialog and go with it.
	delete m_ui;
}


void HyrInput2DConstructionGuidesDialog::setGuides(const std::vector<double> & horizontalGuides,
												   const std::vector<double> & verticalGuides, int selectedType,
												   double areaHeight, double areaWidth, double selectedPosition)
{
	m_horizontalGuides = horizontalGuides;
	m_verticalGuides = verticalGuides;
	m_selectedGuideType = selectedType;
	m_areaHeight = areaHeight;
	m_areaWidth = areaWidth;
	m_selectedGuidePosition = selectedPosition;
	fillLists();
}


int HyrInput2DConstructionGuidesDialog::selectedGuideType() const {
	if (m_ui->tabWidget->currentWidget() == m_ui->tabHorizontal)
		return m_ui->listHorizontal->currentItem() != nullptr ? 1 : 0;
	if (m_ui->tabWidget->currentWidget() == m_ui->tabVertical)
		return m_ui->listVertical->currentItem() != nullptr ? 2 : 0;
	return 0;
}


double HyrInput2DConstructionGuidesDialog::selectedGuidePosition() const {
	// A result of 1 or 2 implies a current item in that list, so the pointers below need no null
	// check.
	switch (selectedGuideType()) {
		case 1: return m_ui->listHorizontal->currentItem()->data(Qt::UserRole).toDouble();
		case 2: return m_ui->listVertical->currentItem()->data(Qt::UserRole).toDouble();
		default: return 0;
	}
}


void HyrInput2DConstructionGuidesDialog::fillLists() {
	// the selection handlers would update the input for every item: once at the end is enough
	const QSignalBlocker blockH(m_ui->listHorizontal);
	const QSignalBlocker blockV(m_ui->listVertical);
	fillList(m_ui->listHorizontal, m_horizontalGuides);
	fillList(m_ui->listVertical, m_verticalGuides);
	if (m_selectedGuideType == 1) {
		// The tab widget is not blocked: a real tab change already runs updatePositionEdit() here,
		// before a row is selected, and the call at the end brings the input up to date. With type
		// 0 the tab in front stays as it is.
		m_ui->tabWidget->setCurrentWidget(m_ui->tabHorizontal);
		selectPosition(m_ui->listHorizontal, m_selectedGuidePosition);
	}
	else if (m_selectedGuideType == 2) {
		m_ui->tabWidget->setCurrentWidget(m_ui->tabVertical);
		selectPosition(m_ui->listVertical, m_selectedGuidePosition);
	}
	updatePositionEdit();
}


void HyrInput2DConstructionGuidesDialog::updatePositionEdit() {
	QListWidget * list = m_ui->tabWidget->currentIndex() == 0 ? m_ui->listHorizontal : m_ui->listVertical;
	QListWidgetItem * item = list->currentItem();
	if (item == nullptr) {
		m_positionEdit->setText(QString());
		m_positionEdit->setEnabled(false);
		return;
	}
	m_positionEdit->setEnabled(true);
	m_positionEdit->setValue(item->data(Qt::UserRole).toDouble());
}


void HyrInput2DConstructionGuidesDialog::moveSelected() {
	// a refused position is told beside the field, which keeps the focus
	if (m_positionEdit->holdBack() || !m_positionEdit->isValid())
		return;
	const double value = m_positionEdit->value();
	const bool horizontal = m_ui->tabWidget->currentIndex() == 0;
	QListWidget * list = horizontal ? m_ui->listHorizontal : m_ui->listVertical;
	std::vector<double> & positions = horizontal ? m_horizontalGuides : m_verticalGuides;
	const int row = list->currentRow();
	if (row < 0 || row >= static_cast<int>(positions.size()))
		return;
	// Row and index agree because fillList() adds the items in vector order. Sorting may shift the
	// entry, so the guide is found again by its value: with 1, 2, 3 and row 0 moved to 2.5, the
	// vector becomes 2, 2.5, 3 and row 1 is selected.
	positions[static_cast<std::size_t>(row)] = value;
	std::sort(m_horizontalGuides.begin(), m_horizontalGuides.end());
	std::sort(m_verticalGuides.begin(), m_verticalGuides.end());
	m_selectedGuideType = horizontal ? 1 : 2;
	m_selectedGuidePosition = value;
	fillLists();
}


void HyrInput2DConstructionGuidesDialog::removeSelected() {
	const bool horizontal = m_ui->tabWidget->currentIndex() == 0;
	QListWidget * list = horizontal ? m_ui->listHorizontal : m_ui->listVertical;
	// Rebuilds the vector from the unselected items, reading the user role so that no position is
	// rounded. Unlike a move, this goes by the selection and not by the current item; with nothing
	// selected the positions stay the same, but the refill still drops the current item.
	std::vector<double> kept;
	for (int i = 0; i < list->count(); ++i)
		if (!list->item(i)->isSelected())
			kept.push_back(list->item(i)->data(Qt::UserRole).toDouble());
	(horizontal ? m_horizontalGuides : m_verticalGuides) = kept;
	m_selectedGuideType = 0;
	m_selectedGuidePosition = 0;
	fillLists();
}
