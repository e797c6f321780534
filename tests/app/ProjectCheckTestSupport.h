#ifndef ProjectCheckTestSupportH
#define ProjectCheckTestSupportH

#include <algorithm>
#include <string>
#include <vector>

#include <QString>

#include "HyrProjectCheck.h"

namespace test {

/*! Empty when every object of the result has findings and its severity is the highest severity
	of its messages (what the result dialog relies on when it hides warning objects); otherwise
	a line per offending object.
*/
inline std::string objectSeverityFaults(const std::vector<HyrProjectCheckObject> & result) {
	std::string faults;
	for (const HyrProjectCheckObject & o : result) {
		int highest = HyrProjectCheckMessage::SV_NONE;
		for (const HyrProjectCheckMessage & m : o.m_messages)
			highest = std::max(highest, m.m_severity);
		if (o.m_messages.empty() || o.m_severity != highest)
			faults += o.m_name.toStdString() + ": object severity " + std::to_string(o.m_severity)
					  + ", highest of " + std::to_string(o.m_messages.size()) + " messages " + std::to_string(highest) + "\n";
	}
	return faults;
}

/*! One finding with the lines consequence and recommendation (an empty text stays a line). */
inline HyrProjectCheckMessage checkMessage(int severity, const QString & id, const QString & text,
										   const QString & consequence = QString(), const QString & recommendation = QString())
{
	HyrProjectCheckMessage m;
	m.m_severity = severity;
	m.m_id = id;
	m.m_text = text;
	m.m_explanations.push_back({ HyrProjectCheckExplanation::EK_CONSEQUENCE, consequence });
	m.m_explanations.push_back({ HyrProjectCheckExplanation::EK_RECOMMENDATION, recommendation });
	return m;
}

/*! An object with its messages; its severity the highest of theirs unless given. */
inline HyrProjectCheckObject checkObject(int category, const QString & name, std::vector<HyrProjectCheckMessage> messages,
										 int severity = -1)
{
	HyrProjectCheckObject o;
	o.m_category = category;
	o.m_name = name;
	o.m_messages = messages;
	o.m_severity = HyrProjectCheckMessage::SV_NONE;
	for (const HyrProjectCheckMessage & m : messages)
		o.m_severity = std::max(o.m_severity, m.m_severity);
	if (severity >= 0)
		o.m_severity = severity;
	return o;
}

/*! A result with every kind of row the dialog shows, in this order:
	- Materials "Brick" (error): "Material.Deprecated" (potential error) with a condition line, then
	  "Material.FunctionNotMonotonic" (error) whose recommendation is empty;
	- Solver "Solver parameters" (error);
	- Materials "Plaster" (warning) with one warning;
	- Outputs "Temperature profile" (error);
	- Materials "Brick" (error) a second time, from another check;
	- category 42 "Pipe A" (warning) with a warning;
	- Interfaces "Outside" whose own severity is a warning although it carries an error.
*/
inline std::vector<HyrProjectCheckObject> mixedCheckResult() {
	using M = HyrProjectCheckMessage;
	using O = HyrProjectCheckObject;
	HyrProjectCheckMessage deprecated = checkMessage(M::SV_POTENTIAL_ERROR, "Material.Deprecated",
		"Material 'Brick' is deprecated.", "Results may differ from current material data.",
		"Replace the material by its successor.");
	deprecated.m_explanations.push_back({ HyrProjectCheckExplanation::EK_CONDITION, "An error when strict material checks are on." });
	return {
		checkObject(O::OC_MATERIALS, "Brick", {
			deprecated,
			checkMessage(M::SV_ERROR, "Material.FunctionNotMonotonic", "The moisture storage function is not monotonic.",
						 "The solver may fail to converge.", QString()) }),
		checkObject(O::OC_SOLVER, "Solver parameters", {
			checkMessage(M::SV_ERROR, "SolverParameter.RelativeToleranceInvalid",
						 "The relative solver tolerance must be greater than zero.",
						 "The solver cannot initialize the error control.", "Set RelTol to a finite value greater than zero.") }),
		checkObject(O::OC_MATERIALS, "Plaster", {
			checkMessage(M::SV_WARNING, "Material.ParameterMissing", "The plaster lacks a parameter.",
						 "A default is used.", "Complete the material data.") }),
		checkObject(O::OC_OUTPUTS, "Temperature profile", {
			checkMessage(M::SV_ERROR, "Output.NameDuplicate",
						 "Output file name 'Temperature profile' is used more than once.",
						 "Multiple output definitions would write to the same file.",
						 "Assign a unique name to every output file.") }),
		checkObject(O::OC_MATERIALS, "Brick", {
			checkMessage(M::SV_ERROR, "Material.FileMissing", "The material file of 'Brick' is missing.",
						 "The solver stops.", "Choose an existing material file.") }),
		checkObject(42, "Pipe A", {
			checkMessage(M::SV_WARNING, "Pipe.Unconnected", "Pipe A is not connected.", "Nothing flows.", "Connect it.") }),
		checkObject(O::OC_INTERFACES, "Outside", {
			checkMessage(M::SV_ERROR, "Interface.OrientationMissing", "The interface has no orientation.",
						 "No radiation.", "Set the orientation.") }, M::SV_WARNING)
	};
}

} // namespace test

#endif // ProjectCheckTestSupportH
