#include "Chl_StopPointDelegate.h"

#include <cmath>

#include <QColor>
#include <QColorDialog>
#include <QDoubleValidator>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>

#include <QtVela_Locale.h>

namespace CHL {

namespace {

/*! Registers the delegate by name when the library is loaded, so that forms and settings can
	create it from its type name.
*/
const int STOP_POINT_DELEGATE_TYPE = qRegisterMetaType<StopPointDelegate>();

} // namespace


StopPointDelegate::StopPointDelegate(QObject * parent) :
	QStyledItemDelegate(parent)
{
	Q_UNUSED(STOP_POINT_DELEGATE_TYPE);
}


QWidget * StopPointDelegate::createEditor(QWidget * parent, const QStyleOptionViewItem & option,
										  const QModelIndex & index) const
{
	switch (index.column()) {
		case ValueColumn : {
			QLineEdit * edit = new QLineEdit(parent);
			QDoubleValidator * validator = new QDoubleValidator(edit);
			validator->setNotation(QDoubleValidator::StandardNotation);
			edit->setValidator(validator);
			return edit;
		}
		case ColorColumn :
			// a window of its own: the dialog does not fit into a table cell
			return new QColorDialog();
		default :
			return QStyledItemDelegate::createEditor(parent, option, index);
	}
}


void StopPointDelegate::setEditorData(QWidget * editor, const QModelIndex & index) const {
	switch (index.column()) {
		case ValueColumn :
			if (QLineEdit * edit = qobject_cast<QLineEdit *>(editor))
				edit->setText(QString::number(index.data(Qt::EditRole).toDouble(), 'g', 6));
			break;
		case ColorColumn :
			if (QColorDialog * dlg = qobject_cast<QColorDialog *>(editor))
				dlg->setCurrentColor(index.data(Qt::BackgroundRole).value<QColor>());
			break;
		default :
			break;
	}
}


void StopPointDelegate::setModelData(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const {
	switch (index.column()) {
		case ValueColumn :
			// the text as typed: the model converts it
			if (QLineEdit * edit = qobject_cast<QLineEdit *>(editor))
				model->setData(index, edit->text(), Qt::EditRole);
			break;
		case ColorColumn :
			if (QColorDialog * dlg = qobject_cast<QColorDialog *>(editor)) {
				const QColor color = dlg->currentColor();
				if (color.isValid())
					model->setData(index, color, Qt::BackgroundRole);
			}
			break;
		default :
			break;
	}
}


void StopPointDelegate::updateEditorGeometry(QWidget * editor, const QStyleOptionViewItem & option,
											 const QModelIndex &) const
{
	editor->setGeometry(option.rect);
}


QString StopPointDelegate::displayText(const QVariant & value, const QLocale & locale) const {
	if (value.metaType() == QMetaType::fromType<double>())
		return locale.toString(value.toDouble(), 'f', 2);
	return QStyledItemDelegate::displayText(value, locale);
}


// *** Free functions ***

void setupToolButton(QToolButton * button, const QString & iconPath, const QString & toolTip) {
	button->setIcon(QIcon(iconPath));
	button->setIconSize(QSize(32, 32));
	button->setAutoRaise(true);
	button->setToolTip(toolTip);
}


unsigned int month(unsigned int dayOfYear) {
	// the last day of each month, counted from 1 in a year without leap day
	static const unsigned int LAST_DAY[12] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
	for (unsigned int m = 0; m < 12; ++m)
		if (dayOfYear <= LAST_DAY[m])
			return m;
	return 12;
}


bool readValuePair(const QString & text, double & first, double & second) {
	const qsizetype blank = text.indexOf(QLatin1Char(' '));
	bool ok = false;
	first = (blank < 0 ? text : text.left(blank)).toDouble(&ok);
	if (!ok)
		return false;
	second = (blank < 0 ? text : text.mid(blank)).toDouble(&ok);
	return ok;
}


bool checkPositiveInput(QLineEdit * edit, double & value, bool allowZero) {
	bool ok = false;
	value = QtVela::Locale().toDouble(edit->text(), &ok);
	// the locale reads "inf" and "nan": neither is a usable input
	if (ok && std::isfinite(value) && (value > 0 || (allowZero && value == 0)))
		return true;
	QMessageBox::critical(edit, StopPointDelegate::tr("Invalid input"), StopPointDelegate::tr("This is not a valid input."));
	edit->setFocus();
	edit->selectAll();
	return false;
}

} // namespace CHL
