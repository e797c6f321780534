/*
 * Accepts blank input before QIntValidator sees it, which would rate an empty text as Intermediate
 * only.
 */
#include "HyrIntValidator.h"

HyrIntValidator::HyrIntValidator(QObject * parent) :
	QIntValidator(parent),
	m_emptyAllowed(true)
{
}


QValidator::State HyrIntValidator::validate(QString & input, int & position) const {
	if (m_emptyAllowed && input.trimmed().isEmpty())
		return Acceptable;
	return QIntValidator::validate(input, position);
}
