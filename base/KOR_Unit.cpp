/*
 * Ties the unit handle to the process-wide table: names are resolved to ids and ids are range
 * checked before m_id is stored. Name, base unit and conversions are then fetched from the table
 * through that id on request. Extraction from a stream resolves its token in the same way as the
 * name constructor.
 */
#include "KOR_Unit.h"

#include <istream>
#include <ostream>

#include "KOR_Exception.h"
#include "KOR_FormatString.h"
#include "KOR_MessageText.h"
#include "KOR_UnitList.h"

namespace KOR {

namespace {

// FUNC_ID is passed in so that the exception names the public method that was called, not this
// helper.
unsigned int idOfName(const std::string & name, const char * FUNC_ID) {
	const UnitData * u = UnitList::instance().retrieve(name);
	if (u == nullptr)
		throw Exception(FormatString("Unit '%1' not found.").arg(message_text(name)), FUNC_ID);
	return u->m_id;
}

unsigned int checkedId(unsigned int id, const char * FUNC_ID) {
	const unsigned int n = UnitList::instance().count();
	// Signed arithmetic in the message makes an empty table read "0..-1" instead of a wrapped
	// number.
	if (id >= n)
		throw Exception(FormatString("Unit index %1 out of range 0..%2.").arg(id).arg(static_cast<long>(n) - 1), FUNC_ID);
	return id;
}

} // namespace


Unit::Unit(const std::string & name) :
	m_id(idOfName(name, "[Unit::Unit]"))
{
}


Unit::Unit(unsigned int id) :
	m_id(checkedId(id, "[Unit::Unit]"))
{
}


void Unit::set(unsigned int id) {
	// The check runs before the assignment, so a throw leaves the old id in place.
	m_id = checkedId(id, "[Unit::set]");
}


void Unit::set(const std::string & name) {
	m_id = idOfName(name, "[Unit::set]");
}


const std::string & Unit::name() const {
	return UnitList::instance().retrieve(m_id)->m_name;
}


unsigned int Unit::base_id() const {
	return UnitList::instance().retrieve(m_id)->m_baseId;
}


void Unit::relate_to(unsigned int targetId, double & factor, unsigned int & operation) const {
	// Answered without the table; relate_units() would report operation 0 for the same pair.
	if (targetId == m_id) {
		factor = 1;
		operation = 3;
		return;
	}
	const UnitList & list = UnitList::instance();
	list.relate_units(list.retrieve(m_id), list.retrieve(targetId), factor, operation);
}


void Unit::relate_to(const std::string & targetName, double & factor, unsigned int & operation) const {
	relate_to(idOfName(targetName, "[Unit::relate_to]"), factor, operation);
}


void Unit::relate_to(Unit target, double & factor, unsigned int & operation) const {
	relate_to(target.m_id, factor, operation);
}


std::ostream & operator<<(std::ostream & out, const Unit & unit) {
	return out << unit.name();
}


std::istream & operator>>(std::istream & in, Unit & unit) {
	std::string name;
	if (!(in >> name))
		return in;
	unit = Unit(name);
	return in;
}


// The unit argument of format strings lives here, next to the unit it renders.
FormatString & FormatString::arg(const Unit & unit) {
	return arg(unit.name());
}

} // namespace KOR
