/*
 * Ties a spin box of positions to a line edit of coordinates over one sorted list. A typed number
 * goes through onEditingFinished() and setValue(), which looks for the nearest entry, to
 * setIndex(); a step of the spin box goes straight to onIndexChanged(). Both ways end in
 * showCoordinate(), which writes the listed coordinate into the line edit, and in
 * editingFinishedSuccessfully(). set() has to supply a sorted list first: until then m_minIndex
 * and m_maxIndex stay at -1 and typed numbers are not snapped.
 */
#include "QtVela_CoordinateIndexEdit.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QHBoxLayout>
#include <QSpinBox>

#include <KOR_Exception.h>

#include "QtVela_ValidatingLineEdit.h"

namespace QtVela {

struct CoordinateIndexEdit::Ui {
	QHBoxLayout *			horizontalLayout;
	QSpinBox *				spinBox;
	ValidatingLineEdit *	lineEdit;
};


CoordinateIndexEdit::CoordinateIndexEdit(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui)
{
	if (objectName().isEmpty())
		setObjectName("QtVela__CoordinateIndexEdit");
	resize(331, 22);
	setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
	setWindowTitle(tr("Form"));
	m_ui->horizontalLayout = new QHBoxLayout(this);
	m_ui->horizontalLayout->setObjectName("horizontalLayout");
	m_ui->horizontalLayout->setContentsMargins(0, 0, 0, 0);
	m_ui->spinBox = new QSpinBox(this);
	m_ui->spinBox->setObjectName("spinBox");
	m_ui->spinBox->setMinimumSize(0, 22);
	m_ui->spinBox->setMaximumSize(16777215, 22);
	m_ui->horizontalLayout->addWidget(m_ui->spinBox);
	m_ui->lineEdit = new ValidatingLineEdit(this);
	m_ui->lineEdit->setObjectName("lineEdit");
	m_ui->horizontalLayout->addWidget(m_ui->lineEdit, 1);
	QMetaObject::connectSlotsByName(this);

	connect(m_ui->lineEdit, &QLineEdit::editingFinished, this, &CoordinateIndexEdit::onEditingFinished);
	connect(m_ui->spinBox, &QSpinBox::valueChanged, this, &CoordinateIndexEdit::onIndexChanged);
}


CoordinateIndexEdit::~CoordinateIndexEdit() {
	// Frees the struct of pointers only; the layout and both fields are children of this widget
	// and go with it.
	delete m_ui;
}


void CoordinateIndexEdit::set(const QList<double> & coordinates) {
	m_coordinates = coordinates;
	m_ascending = true;
	// Reset before the order is checked, so that a throw below leaves validCoordinates() false
	// although the list is already stored.
	m_maxIndex = -1;
	m_minIndex = -1;
	const int n = static_cast<int>(coordinates.size());
	if (n == 0) {
		// The class's own setEnabled() reaches just the two fields, and it cannot bring them back
		// while the widget around them is disabled.
		QWidget::setEnabled(false);
		return;
	}
	// The list must be stored by now: a smaller range can move the spin box value, and
	// valueChanged then runs onIndexChanged(), which reads m_coordinates.
	m_ui->spinBox->setRange(0, n - 1);
	if (n == 1) {
		m_maxIndex = 0;
		m_minIndex = 0;
		return;
	}
	// equal first entries count as falling
	m_ascending = coordinates[1] > coordinates[0];
	// The first pair has fixed the direction, so the check starts at the second pair: 1, 2, 2
	// throws at i = 2, as 2 < 2 fails.
	for (int i = 2; i < n; ++i) {
		const bool sorted = m_ascending ? coordinates[i - 1] < coordinates[i] : coordinates[i - 1] > coordinates[i];
		if (!sorted)
			throw KOR::Exception("Coordinate vector not sorted", "[CoordinateIndexEdit::set]");
	}
	m_maxIndex = m_ascending ? n - 1 : 0;
	m_minIndex = m_ascending ? 0 : n - 1;
}


bool CoordinateIndexEdit::validCoordinates() const {
	return !m_coordinates.isEmpty() && m_maxIndex != -1 && m_minIndex != -1;
}


bool CoordinateIndexEdit::isValid() const {
	return validCoordinates() && m_ui->lineEdit->isValid();
}


bool CoordinateIndexEdit::isValidNumber(double & number) const {
	if (!m_ui->lineEdit->isValidNumber(number))
		return false;
	// validCoordinates() has to come first, since either index may be -1.
	if (validCoordinates() && (number > m_coordinates[m_maxIndex] || number < m_coordinates[m_minIndex]))
		return false;
	return true;
}


void CoordinateIndexEdit::setValidator(ValidatorBase * validator) {
	m_ui->lineEdit->setValidator(validator);
}


void CoordinateIndexEdit::setEnabled(bool enabled) {
	m_ui->lineEdit->setEnabled(enabled);
	m_ui->spinBox->setEnabled(enabled);
}


void CoordinateIndexEdit::setReadOnly(bool readOnly) {
	m_ui->lineEdit->setReadOnly(readOnly);
	m_ui->spinBox->setReadOnly(readOnly);
}


int CoordinateIndexEdit::index() const {
	return m_ui->spinBox->value();
}


double CoordinateIndexEdit::value() const {
	if (m_coordinates.isEmpty())
		return 0;
	return m_coordinates[std::clamp(index(), 0, static_cast<int>(m_coordinates.size()) - 1)];
}


void CoordinateIndexEdit::setIndex(unsigned int index) {
	if (m_coordinates.isEmpty())
		return;
	blockSignals(true);
	const int i = static_cast<int>(std::min<qsizetype>(index, m_coordinates.size() - 1));
	// a changed value runs onIndexChanged(), which shows the coordinate and signals once
	m_ui->spinBox->setValue(i);
	// Needed when the position stays the same, as the spin box then emits nothing: with 10
	// selected, a typed 11 must still turn back into 10.
	showCoordinate(i);
	blockSignals(false);
	emit editingFinishedSuccessfully();
}


void CoordinateIndexEdit::setValue(double value) {
	const QList<double> & c = m_coordinates;
	const int n = static_cast<int>(c.size());
	if (n <= 1)
		return;
	int selected;
	if (n == 2)
		selected = std::abs(c[0] - value) > std::abs(value - c[1]) ? 1 : 0;
	else if (m_ascending) {
		// first coordinate not below the value
		int j = static_cast<int>(std::lower_bound(c.begin(), c.end(), value) - c.begin());
		if (j == n)
			j = n - 1;
		// With 0, 10, 20 and the value 14, j is 2; 20 is 6 away and 10 only 4, so position 1 is
		// selected.
		if (j == 0)
			selected = 0;
		else
			selected = c[j] - value > value - c[j - 1] ? j - 1 : j;
	}
	else {
		// last coordinate not below the value
		int j = static_cast<int>(std::partition_point(c.begin(), c.end(), [value](double x) { return x >= value; })
								 - c.begin()) - 1;
		if (j < 0)
			j = 0;
		// The last entry has no successor to compare with. With 20, 10, 0 and the value 14, j is
		// 0, and the distances 6 and 4 select position 1.
		if (j == n - 1)
			selected = n - 1;
		else
			selected = c[j] - value > value - c[j + 1] ? j + 1 : j;
	}
	setIndex(static_cast<unsigned int>(selected));
}


void CoordinateIndexEdit::changeEvent(QEvent * event) {
	QWidget::changeEvent(event);
	if (event->type() == QEvent::LanguageChange)
		setWindowTitle(tr("Form"));
}


void CoordinateIndexEdit::onEditingFinished() {
	// isValid() does not test the list's range, so an accepted number beyond either end snaps to
	// that end.
	if (isValid())
		setValue(m_ui->lineEdit->value());
}


void CoordinateIndexEdit::onIndexChanged(int index) {
	blockSignals(true);
	showCoordinate(index);
	blockSignals(false);
	emit editingFinishedSuccessfully();
}


void CoordinateIndexEdit::showCoordinate(int index) {
	// the spin box of an emptied list still holds its old range
	if (index >= 0 && index < m_coordinates.size())
		m_ui->lineEdit->setValue(m_coordinates[index]);
}

} // namespace QtVela
