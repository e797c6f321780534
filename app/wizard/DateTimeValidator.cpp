/*
 * Turns each check of a line edit's text into a validator state and a background on the parent
 * widget, so the two agree.
 */
#include "DateTimeValidator.h"

#include <QBrush>
#include <QColor>
#include <QPalette>
#include <QWidget>

#include <KOR_Time.h>

#include <QtVela_Style.h>

DateTimeValidator::DateTimeValidator(QObject * parent) :
	QValidator(parent)
{
}


QValidator::State DateTimeValidator::validate(QString & input, int & /*pos*/) const {
	const KOR::Time t = KOR::Time::fromDateTimeFormat(input.toUtf8().toStdString());
	QWidget * edit = qobject_cast<QWidget *>(parent());
	if (!t.isValid()) {
		if (edit != nullptr) {
			QPalette palette;
			palette.setBrush(QPalette::All, QPalette::Base, QBrush(QColor(QtVela::Style::ErrorEditFieldBackground)));
			edit->setPalette(palette);
		}
		return Intermediate;
	}
	// An empty QPalette drops the error brush, and the edit inherits its colours again.
	if (edit != nullptr)
		edit->setPalette(QPalette());
	return Acceptable;
}
