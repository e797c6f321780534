/*
 * Examines a project without simulating it and returns findings as objects that hold messages with
 * explanation lines. checkProject() runs the steps of checkSteps() in their order, joins their
 * lists and passes the whole through withoutRestatedRefusals(), which drops or merges refusals of
 * the solver's set-up that a finding of the check already covers. The steps take the project as
 * const and hand nothing to each other, so each can run alone. Small append functions near the end
 * build the findings. Message ids are fixed, untranslated strings: the merging and the result
 * dialog compare them, so a changed id has to be changed there too.
 */
#include "HyrProjectCheck.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <KOR_Constants.h>
#include <KOR_Path.h>
#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_Parameter.h>
#include <KOR_StringUtils.h>
#include <KOR_Unit.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_Conditions.h>
#include <HYGRION_Disc.h>
#include <HYGRION_ExternalClimateInput.h>
#include <HYGRION_FieldCond.h>
#include <HYGRION_Init.h>
#include <HYGRION_Interface.h>
#include <HYGRION_InterfaceModelBase.h>
#include <HYGRION_ClimateModelDataBase.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_MaterialReference.h>
#include <HYGRION_OutputFile.h>
#include <HYGRION_OutputGrid.h>
#include <HYGRION_ParameterRefusal.h>
#include <HYGRION_Project.h>
#include <HYGRION_Range.h>
#include <HYGRION_Schedule.h>
#include <HYGRION_SolverSettings.h>

#include <HM_Model.h>

#include <QtVela_Locale.h>

#include <MM_Material.h>
#include <MM_Utils.h>

#include <MTEO_ClimateDataLoader.h>
#include <MTEO_ClimateValueCheck.h>

#include <RESFILE_ResFile.h>

#include "HyrClimateFileInfo.h"
#include "HyrMaterialErrorOrWarningDialog.h"
#include "HyrMaterialGrading.h"
#include "HyrProjectHandler.h"

namespace HyrProjectCheck {

namespace {

/*! A value the solver can compute with: not NaN, not infinite. */
bool isFinite(double value) {
	// One comparison covers both cases: a comparison with NaN is false, and the magnitude of an
	// infinity is above DBL_MAX. The sign is not looked at, so callers add their own test for zero
	// or negative values.
	return std::fabs(value) <= DBL_MAX;
}

/*! The messages of an exception, the reason first, joined by blanks (the lines of a stack
	that the solver prints one below the other).
*/
QString stackText(const KOR::Exception & ex) {
	// Each message is trimmed before the join, so line ends and indentation inside the stack do
	// not end up in the middle of the sentence shown to the user.
	QStringList texts;
	for (const KOR::Exception::MsgInfo & m : ex.messages())
		texts << QString::fromUtf8(m.m_what).trimmed();
	return texts.join(' ');
}

/*! The consequence of a finding that the solver's set-up refuses. */
QString solverRefusesConsequence() {
	// Kept in one function because several checks state the same consequence; their findings then
	// read alike and need one translation.
	return HyrMaterialCheckTexts::tr("The solver refuses the project and does not start; an FMU exported from it "
									 "could not start either.");
}

/*! Appends a new object with one message and the lines consequence and recommendation. */
void appendObject(std::vector<HyrProjectCheckObject> & result, int category, const QString & objectName,
				  int severity, const QString & id, const QString & text, const QString & consequence,
				  const QString & recommendation)
{
	// Object and message get the same severity, so the dialog's filter for objects and its filter
	// for messages agree. Each call makes a new object: two findings about one name appear as two
	// objects, unlike addMessage(), which adds to an existing one.
	HyrProjectCheckObject object;
	object.m_category = category;
	object.m_name = objectName;
	object.m_severity = severity;
	HyrProjectCheckMessage message;
	message.m_severity = severity;
	message.m_id = id;
	message.m_text = text;
	// The consequence comes first and the recommendation last. Callers that have the solver's own
	// reason insert it in front of both afterwards.
	message.m_explanations.push_back(HyrProjectCheckExplanation{ HyrProjectCheckExplanation::EK_CONSEQUENCE, consequence });
	message.m_explanations.push_back(HyrProjectCheckExplanation{ HyrProjectCheckExplanation::EK_RECOMMENDATION, recommendation });
	object.m_messages.push_back(message);
	// The new object is the last of the list. Callers rely on that when they reach it through
	// result.back() to add a reason or a mark.
	result.push_back(object);
}

/*! While it lives, keeps the progress report of a trial model set-up or of file readers out
	of the log: the check runs after every edit, and lines such as "Instantiating Balance
	Equation Module" would suggest that a simulation starts. It takes the messages of the
	creating thread only: progress and continued text are dropped, warnings and errors go to
	the handler that thread had before. Worker threads (the material database reader) log as
	before and never reach this handler, which lives on the check's stack.
*/
class TrialSetupMessages : public KOR::MessageHandler {
public:
	// The scope is given the address of this very object, so the handler is in force from its
	// construction until the end of the block that declares it.
	TrialSetupMessages() : m_scope(this) {}
	// A copy would hold a scope of its own that refers to another address, so copying and
	// assigning are ruled out.
	TrialSetupMessages(const TrialSetupMessages &) = delete;
	TrialSetupMessages & operator=(const TrialSetupMessages &) = delete;

	void msg(const std::string & text, KOR::msg_type_t type, const char * functionId, int level) override {
		// Without an earlier handler on this thread there is nobody to pass a message to, and
		// warnings are dropped along with the progress lines.
		if (type == KOR::MSG_PROGRESS || type == KOR::MSG_CONT || m_scope.previous() == nullptr)
			return;
		m_scope.previous()->msg(text, type, functionId, level);
	}

private:
	KOR::ThreadMessageHandlerScope	m_scope;
};

/*! The extents in columns, rows and stacks of the cells that have a known material (VOID and
	names without a material reference leave a cell unused; a later assignment wins), as the
	solver's grid of used elements; false when no cell is used or the grid is empty.
*/
bool usedGridExtents(const HYGRION::Project & project, unsigned int & nx, unsigned int & ny, unsigned int & nz) {
	using HYGRION::Assignment;
	const HYGRION::Disc & disc = project.m_discretization;
	const unsigned int gx = static_cast<unsigned int>(disc.m_xSteps.size());
	const unsigned int gy = static_cast<unsigned int>(disc.m_ySteps.size());
	// A grid without z-steps counts as one layer: 10 columns, 5 rows and no z-step give 50 cells.
	// GridSize, used by other checks, keeps the 0 and calls such a grid empty.
	const unsigned int gz = std::max(1u, static_cast<unsigned int>(disc.m_zSteps.size()));
	if (gx == 0 || gy == 0)
		return false;
	std::set<std::string> materialNames;
	for (const HYGRION::MaterialReference & m : project.m_materials.m_materialReferences)
		materialNames.insert(m.m_displayName);
	// The product is formed in std::size_t: 2000 x 2000 x 2000 cells are 8,000,000,000, which does
	// not fit into 32 bits.
	std::vector<unsigned char> used(static_cast<std::size_t>(gx) * gy * gz, 0);
	for (const Assignment & a : project.m_assignments.m_assignmentList) {
		const HYGRION::Range & r = a.m_range;
		// Leaves out ranges whose ends are in the wrong order and ranges that start outside the
		// grid. One that merely ends outside is kept and cut in the loops below.
		if (a.m_type != Assignment::ST_MATERIAL || a.m_location == Assignment::SL_COORDINATE
			|| r.x1 > r.x2 || r.y1 > r.y2 || r.z1 > r.z2 || r.x1 >= gx || r.y1 >= gy || r.z1 >= gz)
			continue;
		const bool isVoid = a.m_referenceName == "VOID";
		// An unknown name leaves the cells as earlier assignments made them, whereas VOID goes on
		// and empties them.
		if (!isVoid && materialNames.count(a.m_referenceName) == 0)
			continue;
		// The far ends are cut at the last index: with 10 columns a range from 8 to 20 marks
		// columns 8 and 9. Later assignments overwrite earlier ones because the list is walked in
		// order.
		for (unsigned int z = r.z1; z <= std::min(r.z2, gz - 1); ++z)
			for (unsigned int y = r.y1; y <= std::min(r.y2, gy - 1); ++y)
				for (unsigned int x = r.x1; x <= std::min(r.x2, gx - 1); ++x)
					used[x + static_cast<std::size_t>(gx) * (y + static_cast<std::size_t>(gy) * z)] = isVoid ? 0 : 1;
	}
	// The lower bounds start at the grid size and the upper ones at 0, so the first used cell
	// replaces the lower bounds and raises the upper ones as needed.
	unsigned int lo[3] = {gx, gy, gz};
	unsigned int hi[3] = {0, 0, 0};
	bool any = false;
	for (unsigned int z = 0; z < gz; ++z)
		for (unsigned int y = 0; y < gy; ++y)
			for (unsigned int x = 0; x < gx; ++x) {
				if (used[x + static_cast<std::size_t>(gx) * (y + static_cast<std::size_t>(gy) * z)] == 0)
					continue;
				any = true;
				const unsigned int c[3] = {x, y, z};
				for (int d = 0; d < 3; ++d) {
					lo[d] = std::min(lo[d], c[d]);
					hi[d] = std::max(hi[d], c[d]);
				}
			}
	// Without a used cell the bounds still hold their start values, and the differences below
	// would wrap around in unsigned arithmetic.
	if (!any)
		return false;
	// The result is the size of the surrounding box: used columns 3 to 7 give 5, even when some
	// cells between them are empty.
	nx = hi[0] - lo[0] + 1;
	ny = hi[1] - lo[1] + 1;
	nz = hi[2] - lo[2] + 1;
	return true;
}

/*! 'project' with the placeholders of its paths as the editor resolves them (the folders of its
	settings, and the project's folder as "Project Directory" once the project has a file): a
	trial set-up of the model finds the project's salt database through them, as a run of the
	project's file does.
*/
HYGRION::Project withEditorsPlaceholders(const HYGRION::Project & project, const HyrProjectHandler & handler) {
	// Works on a copy, since the check must leave the project as it is. The whole placeholder
	// table is replaced, not merged with the stored one.
	HYGRION::Project resolved = project;
	resolved.m_placeholders = HyrProjectHandler::pathPlaceholders(&project, handler.projectFile());
	return resolved;
}

} // namespace


// *** The run ***

std::vector<HyrProjectCheckObject> checkProject(const HYGRION::Project & project, HyrProjectHandler & handler) {
	// The filter needs the complete list: a refusal can be recognised as a repetition once the
	// findings of the other steps are there, whichever step ran first.
	return withoutRestatedRefusals(runChecks(project, handler, checkSteps()));
}


QStringList errorTexts(const std::vector<HyrProjectCheckObject> & found) {
	// One text per error, with the solver's reason on a second line when there is one. Errors
	// marked as concerning a run in the solver alone are left out, as are warnings and potential
	// errors.
	QStringList texts;
	for (const HyrProjectCheckObject & o : found)
		for (const HyrProjectCheckMessage & m : o.m_messages)
			if (m.m_severity == HyrProjectCheckMessage::SV_ERROR && !m.m_solverRunOnly)
				texts << (m.m_setupReason.isEmpty() ? m.m_text : m.m_text + '\n' + m.m_setupReason);
	return texts;
}


bool errorsHaveAdvice(const std::vector<HyrProjectCheckObject> & found) {
	// One error without a recommendation is enough for false. A boundary condition value out of
	// range, for example, is reported without explanation lines and so gives false. A list without
	// errors gives true.
	for (const HyrProjectCheckObject & o : found)
		for (const HyrProjectCheckMessage & m : o.m_messages)
			if (m.m_severity == HyrProjectCheckMessage::SV_ERROR && !m.m_solverRunOnly
				&& std::none_of(m.m_explanations.begin(), m.m_explanations.end(), [](const HyrProjectCheckExplanation & x) {
					   return x.m_kind == HyrProjectCheckExplanation::EK_RECOMMENDATION;
				   }))
				return false;
	return true;
}


// Works in three passes: it separates the refusals from the check's own findings, decides for each
// refusal whether it is dropped, merged into a finding or kept, and then rebuilds the list in the
// original order. The input is not changed; reasons are added to the copies in 'result'.
std::vector<HyrProjectCheckObject> withoutRestatedRefusals(const std::vector<HyrProjectCheckObject> & found) {
	using M = HyrProjectCheckMessage;
	using E = HyrProjectCheckExplanation;
	// The id that checkSetupParameters() gives its refusals. Changing it in one place alone would
	// let repeated refusals through.
	const QString refused = QStringLiteral("Project.SetupRefused");
	// The first message decides, which suffices because a refusal object is built with exactly one
	// message.
	const auto isRefusal = [&refused](const HyrProjectCheckObject & o) {
		return !o.m_messages.empty() && o.m_messages.front().m_id == refused;
	};
	// The parts are joined with blanks so that the last word of one line and the first of the next
	// do not merge into a new word.
	const auto allText = [](const M & m) {
		QString text = m.m_text;
		for (const E & x : m.m_explanations)
			text += ' ' + x.m_text;
		return text;
	};
	// what a refusal names in quotes: a parameter, a file, a condition
	static const QRegularExpression QUOTED("'([^']+)'");
	// Tells whether a text names a given word as a complete name. The word is escaped because
	// parameter and file names may hold characters with a meaning in patterns, such as the point
	// in "RH.ccd".
	const auto names = [](const QString & text, const QString & word) {
		// a name as a whole, not a part of a longer one: 'RelTol' is not in 'RelTolAir', nor
		// 'RH.ccd' in 'IndoorRH.ccd' or 'RH.ccd.bak' (a point that ends a sentence ends a name)
		const QRegularExpression whole("(?<![\\w.\\-])" + QRegularExpression::escape(word) + "(?![\\w\\-]|\\.\\w)",
									   QRegularExpression::UseUnicodePropertiesOption);
		// Goes through the places where the word occurs until one counts: a hit inside a longer
		// quoted name does not rule out a proper one further on.
		for (QRegularExpressionMatchIterator it = whole.globalMatch(text); it.hasNext();) {
			const QRegularExpressionMatch found = it.next();
			// within quotes it is the whole quoted name, or the file name of a quoted path: 'RH'
			// is not in 'Indoor RH', nor 'Brick' in 'Brick 2' or 'Brick (old)'
			bool inQuotes = false;
			// Starts as true, so a hit outside quotes counts without further tests.
			bool wholeName = true;
			for (QRegularExpressionMatchIterator q = QUOTED.globalMatch(text); q.hasNext() && !inQuotes;) {
				const QRegularExpressionMatch quote = q.next();
				// The quote must enclose the hit completely. The positions are those of the inner
				// group, so the quote characters themselves are not part of the name.
				if (quote.capturedStart(1) > found.capturedStart() || quote.capturedEnd(1) < found.capturedEnd())
					continue;
				inQuotes = true;
				const QString name = quote.captured(1);
				// For the word 'RH.ccd' the quoted path 'data/RH.ccd' counts, because it ends
				// there with a separator in front. For the word 'RH' the name 'Indoor RH' does
				// not, since a blank is no separator.
				wholeName = name == word || (quote.capturedEnd(1) == found.capturedEnd()
											 && (name.endsWith('/' + word) || name.endsWith('\\' + word)));
			}
			if (wholeName)
				return true;
		}
		return false;
	};

	std::vector<HyrProjectCheckObject> result;
	// The pointers refer to elements of 'found', which is constant and outlives this function's
	// work, so they stay valid.
	std::vector<const HyrProjectCheckObject *> refusals;
	for (const HyrProjectCheckObject & o : found) {
		if (isRefusal(o))
			refusals.push_back(&o);
		else
			result.push_back(o);
	}
	// refusals in the solver's words whose cause one of the check's own findings on the same
	// object names in the program's language
	static const std::pair<const char *, const char *> SAME_CAUSE[] = {
		{ "Just one element specified.", "Discretization.SingleElement" },
		{ "Material is not water tight and no liquid transport function is given", "Material.LiquidTransportDisabled" } };
	// Looks for an error with the given id on the same object. A warning with the same id does not
	// count, since it does not tell the user that the project is refused.
	const auto foundOwn = [&result](const HyrProjectCheckObject & refused, const char * id) {
		for (const HyrProjectCheckObject & o : result)
			if (o.m_category == refused.m_category && o.m_name == refused.m_name)
				for (const M & m : o.m_messages)
					if (m.m_id == QLatin1String(id) && m.m_severity == M::SV_ERROR)
						return true;
		return false;
	};
	// Starts with every refusal marked as dropped; the loop sets the mark for those that nothing
	// else covers.
	std::vector<bool> kept(refusals.size(), false);
	for (std::size_t i = 0; i < refusals.size(); ++i) {
		const HyrProjectCheckObject * r = refusals[i];
		const M & refusal = r->m_messages.front();
		// First way to drop a refusal: known wording. "Just one element specified." goes when
		// checkDiscretization() has reported a single element, which works because both use the
		// same category and the same translated object name.
		if (std::any_of(std::begin(SAME_CAUSE), std::end(SAME_CAUSE), [&](const std::pair<const char *, const char *> & c) {
				return refusal.m_text.contains(QLatin1String(c.first)) && foundOwn(*r, c.second);
			}))
			continue;
		// the solver's words of the refusal already among those of an error on the same object
		// (the reason the module check gives for a module the set-up does not make)
		if (!refusal.m_text.isEmpty() && std::any_of(result.begin(), result.end(), [&](const HyrProjectCheckObject & o) {
				// The refusal's text must not be empty for this test, because an empty string is
				// contained in every string and would match the first error of the object.
				return o.m_category == r->m_category && o.m_name == r->m_name
					   && std::any_of(o.m_messages.begin(), o.m_messages.end(), [&](const M & m) {
							  return m.m_severity == M::SV_ERROR && allText(m).contains(refusal.m_text);
						  });
			}))
			continue;
		// Third way: the names that the refusal puts in quotes are looked for in the check's own
		// errors. A refusal that quotes nothing leaves the list empty and passes on to the
		// material step.
		QStringList quoted;
		for (QRegularExpressionMatchIterator it = QUOTED.globalMatch(allText(refusal)); it.hasNext();)
			quoted << it.next().captured(1);
		bool restated = false;
		for (HyrProjectCheckObject & o : result)
			for (M & m : o.m_messages) {
				// Only the category has to agree, not the object name: the refusal may be filed
				// under a condition while the finding is filed under another object, with the
				// quoted name in both.
				if (o.m_category != r->m_category || m.m_severity != M::SV_ERROR)
					continue;
				for (const QString & word : quoted) {
					if (!names(allText(m), word))
						continue;
					// The search goes on after a hit, so every error that names the word can take
					// over the solver's words, not just the first.
					restated = true;
					// named in an explanation line only: the export quotes the solver's words with it
					if (!names(m.m_text, word) && m.m_setupReason.isEmpty())
						m.m_setupReason = refusal.m_text;
				}
			}
		if (restated)
			continue;
		// an error of the same material without the solver's words (a result of the material
		// check, with the library's reason or without) takes the solver's reason as its
		// explanation; a file that did not read has the reader's words already
		M * bare = nullptr;
		// Looks for the first error of the same material that has no solver's reason yet. Other
		// categories do not take part, so their refusals are kept when no quoted name matched.
		for (HyrProjectCheckObject & o : result)
			if (bare == nullptr && o.m_category == HyrProjectCheckObject::OC_MATERIALS && o.m_category == r->m_category
				&& o.m_name == r->m_name)
				for (M & m : o.m_messages)
					if (bare == nullptr && m.m_severity == M::SV_ERROR && m.m_setupReason.isEmpty()
						&& (m.m_id != QLatin1String("Material.FileUnreadable")
							|| std::none_of(m.m_explanations.begin(), m.m_explanations.end(),
											[](const E & x) { return x.m_kind == E::EK_EXPLANATION; })))
						bare = &m;
		// Nothing covers this refusal, so it stays as a finding of its own.
		if (bare == nullptr) {
			kept[i] = true;
			continue;
		}
		// The refusal's message comes first, then its context, which checkSetupParameters() stored
		// as the reason.
		QString reason = refusal.m_text;
		if (!refusal.m_setupReason.isEmpty())
			reason += ' ' + refusal.m_setupReason;
		// Stored twice on purpose: as the reason that errorTexts() quotes, and as the first
		// explanation line that the dialog shows. A filled reason also stops a second refusal from
		// being merged into the same error.
		bare->m_setupReason = reason;
		bare->m_explanations.insert(bare->m_explanations.begin(), E{ E::EK_EXPLANATION, reason });
	}
	// in the order of 'found'
	std::vector<HyrProjectCheckObject> ordered;
	// Two counters walk 'result' and 'refusals' while the loop walks 'found'. This works because
	// both were filled in the order of 'found' and nothing has been removed from them since.
	std::size_t nextOther = 0;
	std::size_t nextRefusal = 0;
	for (const HyrProjectCheckObject & o : found) {
		// The element comes from 'result' and not from 'found', because the copies there carry the
		// reasons added above. The refusal counter moves on for each refusal, kept or not, so the
		// two lists stay aligned.
		if (!isRefusal(o))
			ordered.push_back(result[nextOther++]);
		else if (kept[nextRefusal++])
			ordered.push_back(o);
	}
	return ordered;
}


// The order of this table is the order of the findings, and the dialog's categories follow their
// first shown finding. The names identify the steps, and a new check has to be entered here to
// run.
std::vector<CheckStep> checkSteps() {
	using HYGRION::Project;
	// the checks that need no project handler get it passed and ignore it
	return {
		{ "checkMaterials", &checkMaterials },
		{ "checkPlaceholderFolders", [](const Project & p, HyrProjectHandler &) { return checkPlaceholderFolders(p); } },
		{ "checkSolverParameters", [](const Project & p, HyrProjectHandler &) { return checkSolverParameters(p); } },
		{ "checkModuleParameters", [](const Project & p, HyrProjectHandler & h) {
			// Sets up the model, which looks for files through the project's placeholders, so it
			// gets a copy that holds the editor's folders instead of the stored ones.
			return checkModuleParameters(withEditorsPlaceholders(p, h)); } },
		{ "checkSetupParameters", &checkSetupParameters },
		{ "checkOutputQuantities", [](const Project & p, HyrProjectHandler & h) {
			// The same copy as for the module check, so that both trial set-ups see the same files
			// and cannot disagree about whether the model can be made.
			return checkOutputQuantities(withEditorsPlaceholders(p, h)); } },
		{ "checkOutputLocations", &checkOutputLocations },
		{ "checkOutputFileNames", [](const Project & p, HyrProjectHandler &) { return checkOutputFileNames(p); } },
		{ "checkBoundaryConditionClimateReferences",
		  [](const Project & p, HyrProjectHandler &) { return checkBoundaryConditionClimateReferences(p); } },
		{ "checkBoundaryConditionValues",
		  [](const Project & p, HyrProjectHandler &) { return checkBoundaryConditionValues(p); } },
		{ "checkInterfaceOrientations", [](const Project & p, HyrProjectHandler &) { return checkInterfaceOrientations(p); } },
		{ "checkExternalInterfaces", [](const Project & p, HyrProjectHandler &) { return checkExternalInterfaces(p); } },
		{ "checkAssignmentRanges", [](const Project & p, HyrProjectHandler &) { return checkAssignmentRanges(p); } },
		{ "checkFieldConditions", &checkFieldConditions },
		{ "checkDiscretization", [](const Project & p, HyrProjectHandler &) { return checkDiscretization(p); } },
		{ "checkClimateContainer", &checkClimateContainer },
		{ "checkCustomLocation", &checkCustomLocation },
		{ "checkAutoGeneratedClimateNames",
		  [](const Project & p, HyrProjectHandler &) { return checkAutoGeneratedClimateNames(p); } },
		{ "checkClimateConditionFiles", &checkClimateConditionFiles },
		{ "checkExternalClimateConditions",
		  [](const Project & p, HyrProjectHandler &) { return checkExternalClimateConditions(p); } },
		{ "checkClimateDataRequirements", &checkClimateDataRequirements },
		{ "checkPipeConnections", [](const Project & p, HyrProjectHandler &) { return checkPipeConnections(p); } },
		{ "checkSchedules", [](const Project & p, HyrProjectHandler &) { return checkSchedules(p); } },
		{ "checkOutputGrids", [](const Project & p, HyrProjectHandler &) { return checkOutputGrids(p); } },
		{ "checkAssignmentAreas", [](const Project & p, HyrProjectHandler &) { return checkAssignmentAreas(p); } }
	};
}


std::vector<HyrProjectCheckObject> runChecks(const HYGRION::Project & project, HyrProjectHandler & handler,
											 const std::vector<CheckStep> & steps)
{
	std::vector<HyrProjectCheckObject> result;
	for (const CheckStep & step : steps) {
		// Nothing is caught here: a step has to turn its failures into findings itself, because an
		// exception that leaves it ends the whole run and loses the findings collected so far.
		std::vector<HyrProjectCheckObject> found = step.m_check(project, handler);
		result.insert(result.end(), found.begin(), found.end());
	}
	return result;
}


// *** Solver settings and modules ***

std::vector<HyrProjectCheckObject> checkPlaceholderFolders(const HYGRION::Project & project) {
	using M = HyrProjectCheckMessage;
	std::vector<HyrProjectCheckObject> result;
	std::set<std::string> used;
	// Asks for the names that the project's paths use, so a stored folder that is gone but not
	// needed causes no finding.
	project.retrieveUsedPlaceholders(used);
	for (const std::string & name : used) {
		const auto stored = project.m_placeholders.find(name);
		// The project and installation folders are left out, as are names without a stored folder;
		// what remains is a stored folder that does not exist.
		if (name == KOR::PLACEHOLDER_PROJECT_DIR || name == KOR::PLACEHOLDER_INSTALL_DIR
			|| stored == project.m_placeholders.end() || stored->second.isDirectory())
			continue;
		// Rebuilds the written form from the bare name: "Material Database" becomes "${Material
		// Database}", as the user sees it in paths.
		const QString placeholder = QString::fromStdString("${" + name + "}");
		const QString folder = QString::fromStdString(stored->second.str());
		// The two database folders have a substitute in the solver's installation, so a missing
		// one is a warning. For the other placeholders there is none, and the same situation is an
		// error.
		if (name == KOR::PLACEHOLDER_MATERIAL_DB_DIR || name == KOR::PLACEHOLDER_CLIMATE_DB_DIR)
			appendObject(result, HyrProjectCheckObject::OC_PROJECT, placeholder, M::SV_WARNING,
						 QStringLiteral("Project.PlaceholderFolderMoved"),
						 HyrMaterialCheckTexts::tr("The folder '%1' that the project file stores for %2 does not exist.")
							 .arg(folder, placeholder),
						 HyrMaterialCheckTexts::tr("The solver uses the built-in database of its own installation instead."),
						 HyrMaterialCheckTexts::tr("Save the project to store the database folders of this installation."));
		else
			appendObject(result, HyrProjectCheckObject::OC_PROJECT, placeholder, M::SV_ERROR,
						 QStringLiteral("Project.PlaceholderFolderMissing"),
						 HyrMaterialCheckTexts::tr("The folder '%1' that the project file stores for %2 does not exist.")
							 .arg(folder, placeholder),
						 HyrMaterialCheckTexts::tr("The solver cannot find the files in this folder and stops."),
						 HyrMaterialCheckTexts::tr("Save the project to store the folders of the current settings."));
	}
	return result;
}


// Tests the values one by one, so several findings can come back at once. An empty parameter name
// means that the value is not set: this is an error for required parameters and is accepted for
// those with an automatic value.
std::vector<HyrProjectCheckObject> checkSolverParameters(const HYGRION::Project & project) {
	using HYGRION::SolverSettings;
	const SolverSettings & settings = project.m_init.m_solverSettings;
	std::vector<HyrProjectCheckObject> result;

	const KOR::Parameter & initialStep = settings.m_para[SolverSettings::P_INITIAL_TIME_STEP];
	// Zero passes here, unlike for the maximum time step below. The finiteness test is needed
	// because NaN is not less than 0 and would slip through the last comparison.
	if (initialStep.name.empty() || !isFinite(initialStep.value) || initialStep.value < 0)
		appendSolverMessage(result, "SolverParameter.InitialTimeStepInvalid",
							HyrMaterialCheckTexts::tr("The initial time step is invalid."),
							HyrMaterialCheckTexts::tr("The solver cannot initialize the time integration."),
							HyrMaterialCheckTexts::tr("Set InitialTimeStep to a finite value greater than or equal to zero."));

	const KOR::Parameter & maxStep = settings.m_para[SolverSettings::P_MAX_TIME_STEP];
	// Written as "not greater than zero" so that 0 and negative values fail alike: a maximum step
	// of 0 is reported, 0.001 passes.
	if (maxStep.name.empty() || !isFinite(maxStep.value) || !(maxStep.value > 0))
		appendSolverMessage(result, "SolverParameter.MaximumTimeStepInvalid",
							HyrMaterialCheckTexts::tr("The maximum time step must be greater than zero."),
							HyrMaterialCheckTexts::tr("The integrator cannot determine a valid upper limit for the time step."),
							HyrMaterialCheckTexts::tr("Set MaxTimeStep to a finite value greater than zero."));

	const KOR::Parameter & relTol = settings.m_para[SolverSettings::P_REL_TOL];
	if (relTol.name.empty() || !isFinite(relTol.value) || !(relTol.value > 0))
		appendSolverMessage(result, "SolverParameter.RelativeToleranceInvalid",
							HyrMaterialCheckTexts::tr("The relative solver tolerance must be greater than zero."),
							HyrMaterialCheckTexts::tr("The solver cannot initialize the error control."),
							HyrMaterialCheckTexts::tr("Set RelTol to a finite value greater than zero."));

	// the two convergence coefficients are optional: unset means the solver's automatic value
	const KOR::Parameter & nonlinCoeff = settings.m_para[SolverSettings::P_NONLIN_SOLVER_CONV_COEFF];
	// The test applies to a coefficient that is set; without a name it is skipped. A coefficient
	// set to 0 is therefore reported while a removed one is not.
	if (!nonlinCoeff.name.empty() && (!isFinite(nonlinCoeff.value) || !(nonlinCoeff.value > 0)))
		appendSolverMessage(result, "SolverParameter.NonLinearConvergenceCoefficientInvalid",
							HyrMaterialCheckTexts::tr("NonLinSolverConvCoeff must be greater than zero."),
							HyrMaterialCheckTexts::tr("The nonlinear solver cannot initialize its convergence criterion."),
							HyrMaterialCheckTexts::tr("Set NonLinSolverConvCoeff to a finite value greater than zero or remove it "
													  "to use the automatic value."));

	const KOR::Parameter & iterativeCoeff = settings.m_para[SolverSettings::P_ITERATIVE_SOLVER_CONV_COEFF];
	if (!iterativeCoeff.name.empty() && (!isFinite(iterativeCoeff.value) || !(iterativeCoeff.value > 0)))
		appendSolverMessage(result, "SolverParameter.IterativeConvergenceCoefficientInvalid",
							HyrMaterialCheckTexts::tr("IterativeSolverConvCoeff must be greater than zero."),
							HyrMaterialCheckTexts::tr("The iterative linear solver cannot initialize its convergence criterion."),
							HyrMaterialCheckTexts::tr("Set IterativeSolverConvCoeff to a finite value greater than zero or remove "
													  "it to use the automatic value."));

	const KOR::Parameter & krylovDim = settings.m_para[SolverSettings::P_MAX_KRYLOV_DIM];
	if (krylovDim.name.empty() || !isFinite(krylovDim.value) || !(krylovDim.value > 0))
		appendSolverMessage(result, "SolverParameter.MaxKrylovDimensionInvalid",
							HyrMaterialCheckTexts::tr("MaxKrylovDim must be greater than zero."),
							HyrMaterialCheckTexts::tr("The iterative linear solver cannot create a valid Krylov subspace."),
							HyrMaterialCheckTexts::tr("Set MaxKrylovDim to a finite value greater than zero."));

	// only CVODE (chosen directly or by "Auto") uses the maximum order; a fraction in range passes
	const KOR::Parameter & maxOrder = settings.m_para[SolverSettings::P_MAX_ORDER];
	// "Auto" counts as CVODE here, so its order is tested too. With a different integrator an
	// order outside the limits is not reported.
	const bool cvode = settings.m_integrator == SolverSettings::I_CVODE || settings.m_integrator == SolverSettings::I_AUTO;
	// Both limits belong to the range: 1 and 5 pass, as does 3.5, while 0.5 and 6 are reported.
	if (cvode && !maxOrder.name.empty() && (!isFinite(maxOrder.value) || maxOrder.value < 1 || maxOrder.value > 5))
		appendSolverMessage(result, "SolverParameter.MaximumOrderInvalid",
							HyrMaterialCheckTexts::tr("MaxOrder must be between 1 and 5 for the CVODE integrator."),
							HyrMaterialCheckTexts::tr("CVODE cannot use the requested maximum method order."),
							HyrMaterialCheckTexts::tr("Set MaxOrder to an integer between 1 and 5 or remove it to use the "
													  "default value."));

	// Goes through the tolerances of all five balances, whichever equations the project solves.
	// The findings share one id and differ in the keyword inside the text. Zero is accepted.
	for (int p : { SolverSettings::P_ABS_TOL_ENERGY, SolverSettings::P_ABS_TOL_MOISTURE, SolverSettings::P_ABS_TOL_AIR,
				   SolverSettings::P_ABS_TOL_SALT, SolverSettings::P_ABS_TOL_POLLUTANT })
	{
		const KOR::Parameter & absTol = settings.m_para[p];
		if (absTol.name.empty() || !isFinite(absTol.value) || absTol.value < 0)
			appendSolverMessage(result, "SolverParameter.AbsoluteToleranceInvalid",
								HyrMaterialCheckTexts::tr("Absolute tolerance '%1' must not be negative or non-finite.")
									.arg(QString::fromUtf8(HYGRION::KeywordList::Keyword("SolverSettings::para_t", p))),
								HyrMaterialCheckTexts::tr("The corresponding balance equation cannot be initialized reliably."),
								HyrMaterialCheckTexts::tr("Set the absolute tolerance to a finite value greater than or equal to zero."));
	}

	// values outside the enumerations (a hand-edited or damaged project) compared as unsigned
	if (static_cast<unsigned int>(settings.m_integrator) > static_cast<unsigned int>(SolverSettings::I_AUTO))
		appendSolverMessage(result, "SolverParameter.IntegratorInvalid",
							HyrMaterialCheckTexts::tr("The selected time integrator is unknown."),
							HyrMaterialCheckTexts::tr("The solver cannot create the time integrator."),
							HyrMaterialCheckTexts::tr("Select a supported integrator or use automatic selection."));
	// As unsigned a value of -1 becomes 4294967295, so one comparison catches values below and
	// above the enumeration. It needs the automatic choice to be the highest enumerator: one added
	// after it would be reported as unknown.
	if (static_cast<unsigned int>(settings.m_lesSolver) > static_cast<unsigned int>(SolverSettings::LES_AUTO))
		appendSolverMessage(result, "SolverParameter.LinearSolverInvalid",
							HyrMaterialCheckTexts::tr("The selected linear equation solver is unknown."),
							HyrMaterialCheckTexts::tr("The solver cannot create the linear equation solver."),
							HyrMaterialCheckTexts::tr("Select a supported linear solver or use automatic selection."));
	if (static_cast<unsigned int>(settings.m_preconditioner) > static_cast<unsigned int>(SolverSettings::PC_AUTO))
		appendSolverMessage(result, "SolverParameter.PreconditionerInvalid",
							HyrMaterialCheckTexts::tr("The selected preconditioner is unknown."),
							HyrMaterialCheckTexts::tr("The solver cannot create the preconditioner."),
							HyrMaterialCheckTexts::tr("Select a supported preconditioner or use automatic selection."));

	// Covers a solver that was chosen by name. The automatic choice is not counted as iterative,
	// so a preconditioner set beside it causes no finding here.
	const bool iterative = settings.m_lesSolver == SolverSettings::LES_GMRES || settings.m_lesSolver == SolverSettings::LES_BICGSTAB;
	if (iterative && settings.m_preconditioner == SolverSettings::PC_BTRIDIAG)
		appendSolverMessage(result, "SolverParameter.PreconditionerUnsupported",
							HyrMaterialCheckTexts::tr("The BTridiag preconditioner is not supported by the current solver setup."),
							HyrMaterialCheckTexts::tr("The solver cannot create the selected preconditioner."),
							HyrMaterialCheckTexts::tr("Select ILU, Band, ADI, ADIBoth, ADISparse, None, or automatic selection."));

	// the Block-Tridiagonal solver runs on any grid (the solver warns as well), but a plane or
	// spatial grid leaves most couplings out of its Newton matrix
	unsigned int nx = 0, ny = 0, nz = 0;
	// The extents are computed only when this solver is chosen, since that walks the whole grid. A
	// used area of 40 x 1 x 1 or 1 x 40 x 1 passes; 40 x 3 x 1 and 40 x 1 x 2 are reported.
	if (settings.m_lesSolver == SolverSettings::LES_BTRIDIAG && usedGridExtents(project, nx, ny, nz)
		&& (nz > 1 || !(ny == 1 || (nz == 1 && nx == 1))))
	{
		// Two separate sentences, because the flat grid is named with two numbers and the spatial
		// one with three.
		const QString text = nz > 1
			? HyrMaterialCheckTexts::tr("The Block-Tridiagonal linear equation solver (BTridiag) fits one-dimensional "
										"grids only; this grid is three-dimensional (%1 x %2 x %3 elements).")
				  .arg(nx).arg(ny).arg(nz)
			: HyrMaterialCheckTexts::tr("The Block-Tridiagonal linear equation solver (BTridiag) fits one-dimensional "
										"grids only; this grid is two-dimensional (%1 x %2 elements).").arg(nx).arg(ny);
		// Built with appendObject() and not with appendSolverMessage(), which would make it an
		// error: the simulation does run on such a grid.
		appendObject(result, HyrProjectCheckObject::OC_SOLVER, HyrMaterialCheckTexts::tr("Solver parameters"),
					 HyrProjectCheckMessage::SV_WARNING, "SolverParameter.LinearSolverUnsuitableForGrid", text,
					 HyrMaterialCheckTexts::tr("The simulation runs, but the solver leaves out the coupling of elements that "
											   "are not numbered one after the other, and it may take many times longer."),
					 HyrMaterialCheckTexts::tr("Select KLU, GMRES, BiCGStab or Band as linear equation solver, or automatic "
											   "selection."));
	}
	return result;
}


// Tries to set up the modules and reports the exception that comes out. The text names the step
// that failed, and the older messages of the stack become the explanation in front of the other
// lines.
std::vector<HyrProjectCheckObject> checkModuleParameters(const HYGRION::Project & project) {
	std::vector<HyrProjectCheckObject> result;
	try {
		// sets up the modules from a copy of the project; the names themselves are not needed here
		const TrialSetupMessages quiet;
		// The returned names are dropped; what counts is whether the call throws. The quiet
		// handler of the block above ends before a catch block runs, so messages written there
		// reach the log normally.
		HYGRION_MODEL::Model::availableQuantityNames(project);
	}
	catch (HYGRION_MODEL::SaltModelRefused &) {
		// the salt chemistry comes before the modules: the set-up's refusals name its reason
	}
	catch (KOR::Exception & ex) {
		// Filed under the name of the balance equation module. checkSetupParameters() uses the
		// same name for module refusals, which lets withoutRestatedRefusals() see that both
		// concern one object.
		appendObject(result, HyrProjectCheckObject::OC_MODULES, QString::fromStdString(project.m_init.m_balanceEquationModule),
					 HyrProjectCheckMessage::SV_ERROR, "Module.ParameterCheckFailed",
					 HyrMaterialCheckTexts::tr("Module parameters could not be initialized: %1").arg(QString::fromUtf8(ex.what())),
					 HyrMaterialCheckTexts::tr("The solver cannot initialize all modules required by this project."),
					 HyrMaterialCheckTexts::tr("Check the selected balance equation, module replacements, and the parameters "
											   "of the affected boundary or field conditions."));
		// the newest message says which step failed ("Error initializing BE module."), the
		// older ones why: they explain it, and the FMU export quotes them below the text
		QStringList reasons;
		// Collects the whole stack and then takes off the last entry, which the text already
		// shows: messages a, b and c give the reason "a b".
		for (const KOR::Exception::MsgInfo & m : ex.messages())
			reasons << QString::fromUtf8(m.m_what).trimmed();
		if (!reasons.isEmpty())
			reasons.removeLast();
		// An exception with a single message leaves nothing to explain, and then no empty line is
		// added.
		if (!reasons.isEmpty()) {
			// appendObject() has just put the object at the end of the list, so back() is the
			// finding of this exception.
			HyrProjectCheckMessage & m = result.back().m_messages.back();
			m.m_setupReason = reasons.join(' ');
			m.m_explanations.insert(m.m_explanations.begin(),
									HyrProjectCheckExplanation{ HyrProjectCheckExplanation::EK_EXPLANATION, m.m_setupReason });
		}
	}
	return result;
}


// *** Output quantities and names, references, orientations, ranges, grid, pipes, schedules, areas ***

namespace {

/*! Appends a new object with one message and the given explanation lines. */
void appendObjectWithLines(std::vector<HyrProjectCheckObject> & result, int category, const QString & objectName,
						   int severity, const QString & id, const QString & text,
						   const std::vector<HyrProjectCheckExplanation> & lines)
{
	// Differs from appendObject() in that the caller supplies the lines, which may be none. An
	// error made with an empty list has no advice, and errorsHaveAdvice() then returns false for
	// the whole result.
	HyrProjectCheckObject object;
	object.m_category = category;
	object.m_name = objectName;
	object.m_severity = severity;
	HyrProjectCheckMessage message;
	message.m_severity = severity;
	message.m_id = id;
	message.m_text = text;
	message.m_explanations = lines;
	object.m_messages.push_back(message);
	result.push_back(object);
}

/*! The element counts of the grid in x, y and z. */
struct GridSize {
	// Takes the counts as they are: without z-steps nz is 0 and the grid counts as empty, unlike
	// in usedGridExtents().
	explicit GridSize(const HYGRION::Disc & disc) :
		nx(static_cast<unsigned int>(disc.m_xSteps.size())),
		ny(static_cast<unsigned int>(disc.m_ySteps.size())),
		nz(static_cast<unsigned int>(disc.m_zSteps.size()))
	{}
	// For callers that know the counts but have no discretization at hand, such as the radiation
	// check.
	GridSize(unsigned int nx_, unsigned int ny_, unsigned int nz_) : nx(nx_), ny(ny_), nz(nz_) {}
	bool empty() const { return nx == 0 || ny == 0 || nz == 0; }
	// Widened before the multiplication, so large grids do not overflow 32 bits. This is also the
	// length that the per-element arrays need.
	std::size_t count() const { return static_cast<std::size_t>(nx) * ny * nz; }
	// x runs fastest, then y, then z: with 10 columns and 5 rows the element (3, 2, 1) has the
	// index 3 + 10 * (2 + 5 * 1) = 73. Arrays that are passed between the checks have to follow
	// this order.
	std::size_t index(unsigned int x, unsigned int y, unsigned int z) const {
		return x + static_cast<std::size_t>(nx) * (y + static_cast<std::size_t>(ny) * z);
	}
	/*! Ordered in every direction and wholly inside the grid. */
	bool contains(const HYGRION::Range & r) const {
		// Testing the upper ends is enough, since the lower ones are not larger once the order is
		// right. On an empty grid this is false for every range, because no unsigned value is
		// below 0.
		return r.x1 <= r.x2 && r.y1 <= r.y2 && r.z1 <= r.z2 && r.x2 < nx && r.y2 < ny && r.z2 < nz;
	}
	unsigned int nx;
	unsigned int ny;
	unsigned int nz;
};

// For checks that accept a range reaching beyond the grid and cut it themselves; contains() would
// refuse such a range.
bool isOrdered(const HYGRION::Range & r) {
	return r.x1 <= r.x2 && r.y1 <= r.y2 && r.z1 <= r.z2;
}

/*! True when a reference text reads as a constant, a number followed by a unit ("20 C").
	An unknown unit name is no constant either: the name of a missing climate condition such
	as "2 walls" must be reported, not end the check.
*/
bool isConstantReference(const std::string & reference) {
	// Lets the parameter class parse the text under the keyword of a constant condition. A false
	// return and an exception lead to the same answer, so the caller gets a plain yes or no.
	KOR::Parameter constant;
	try {
		return constant.set(HYGRION::KeywordList::Keyword("ClimateCond::kind_t", HYGRION::ClimateCond::CK_CONSTANT),
							reference);
	}
	catch (KOR::Exception &) {
		return false;
	}
}

bool isPipeCollector(const HYGRION::BoundaryCond & bc) {
	// Type and kind must both agree; another kind of heat conduction condition does not connect
	// pipes.
	return bc.m_type == HYGRION::BoundaryCond::BC_HEAT_CONDUCTION && bc.m_kind == HYGRION::BoundaryCond::BK_PIPECOLLECTOR;
}

} // namespace


// Lets the solver's library try the whole set-up and turns each refusal into an error filed under
// the object it concerns. The category and the name chosen here decide whether
// withoutRestatedRefusals() can match a refusal with a finding of another step.
std::vector<HyrProjectCheckObject> checkSetupParameters(const HYGRION::Project & project, HyrProjectHandler & handler) {
	using R = HYGRION::ParameterRefusal;
	using O = HyrProjectCheckObject;
	std::vector<HyrProjectCheckObject> result;
	// the whole set-up as the solver runs it on the saved project's files; a project without a
	// file has only its data checked
	HYGRION_MODEL::SetupFiles files;
	// A project that was never saved has no file, so the set-up gets a null pointer instead of
	// file information and tests the data alone.
	const bool saved = !handler.projectFile().isEmpty();
	if (saved) {
		// the placeholders the project uses and the project's folder, as the editor resolves them
		std::set<std::string> used;
		project.retrieveUsedPlaceholders(used);
		// The project's folder is added even when no path mentions it, so the set-up knows it in
		// each case.
		used.insert(KOR::PLACEHOLDER_PROJECT_DIR);
		// Starts with the stored table; the loop then overwrites the names in use with the
		// editor's folders. A name that the editor cannot resolve keeps its stored folder, if it
		// has one.
		files.m_placeholders = project.m_placeholders;
		for (const std::string & name : used) {
			try {
				files.m_placeholders[name] = handler.replacePathPlaceholders(KOR::Path("${" + name + "}"));
			}
			catch (KOR::Exception &) {
				// one nobody provides: the set-up names it where a path needs it
			}
		}
		// The bare file name without its folder; the folder travels in the placeholder for the
		// project directory.
		files.m_projectFileName = QFileInfo(handler.projectFile()).fileName().toStdString();
	}
	// whatever leaves the trial comes back as a refusal with its text
	const std::vector<R> refusals = HYGRION_MODEL::Model::setupRefusals(project, [&handler](const KOR::Path & file) {
		// Resolves paths as the editor does while the trial runs. The lambda holds a reference to
		// the handler, which lives as long as this function.
		return handler.replacePathPlaceholders(file);
	}, saved ? &files : nullptr);

	for (const R & r : refusals) {
		// Gets an id of its own and a warning, so withoutRestatedRefusals() neither treats it as a
		// refusal nor merges it with another finding.
		if (r.m_kind == R::RK_TRIAL_UNAVAILABLE) {
			// no fault of the project: the check tells what it could not do
			appendObject(result, O::OC_PROJECT, HyrMaterialCheckTexts::tr("Project check"), HyrProjectCheckMessage::SV_WARNING,
						 "Project.SetupTrialUnavailable", QString::fromUtf8(r.text()),
						 HyrMaterialCheckTexts::tr("The check could not try the solver's whole set-up on the project's files; "
												   "what only that set-up finds is not reported."),
						 HyrMaterialCheckTexts::tr("Set TMPDIR to a writable folder, or free disk space, and check again."));
			continue;
		}
		const QString name = QString::fromUtf8(r.m_name);
		// The start values serve the kinds that set nothing below: the finding is then filed under
		// the project with the name that the refusal carries.
		int category = O::OC_PROJECT;
		QString objectName = name;
		switch (r.m_kind) {
			case R::RK_MODULES :
				category = O::OC_MODULES;
				// The module's name replaces that of the refusal, to match the object that
				// checkModuleParameters() makes.
				objectName = QString::fromUtf8(project.m_init.m_balanceEquationModule);
				break;
			case R::RK_DISCRETIZATION :
				// The same translated word that appendDiscretizationMessage() uses. The comparison
				// of object names needs the two to stay equal.
				objectName = HyrMaterialCheckTexts::tr("Discretization");
				break;
			case R::RK_EXTERNAL_INTERFACE :
				category = O::OC_INTERFACES;
				break;
			case R::RK_MATERIAL_FILE :
				category = O::OC_MATERIALS;
				break;
			case R::RK_SOLVER_SETTINGS :
				category = O::OC_SOLVER;
				// Equal to the object name in appendSolverMessage(), so refusals about solver
				// settings and the check's own findings meet on one object.
				objectName = HyrMaterialCheckTexts::tr("Solver parameters");
				break;
			case R::RK_SIMULATION_PERIOD :
				objectName = HyrMaterialCheckTexts::tr("Simulation period");
				break;
			case R::RK_MODEL_SETTINGS :
				objectName = HyrMaterialCheckTexts::tr("Model settings");
				break;
			case R::RK_DEFINITIONS :
				objectName = HyrMaterialCheckTexts::tr("Definitions");
				break;
			case R::RK_MATERIAL_REFERENCE :
			case R::RK_MATERIAL :
				category = O::OC_MATERIALS;
				// A refusal that concerns the materials as a whole has no name; the object then
				// gets the word for the group instead of an empty line in the tree.
				if (name.isEmpty())
					objectName = HyrMaterialCheckTexts::tr("Materials");
				break;
			case R::RK_CLIMATE_CONDITION :
				category = O::OC_CLIMATE_DATA;
				// The same substitute as for materials, for a refusal that names no single climate
				// condition.
				if (name.isEmpty())
					objectName = HyrMaterialCheckTexts::tr("Climate data");
				break;
			case R::RK_CONTACT_CONDITION :
				category = O::OC_CONTACT_CONDITIONS;
				break;
			case R::RK_FIELD_CONDITION :
				category = O::OC_FIELD_CONDITIONS;
				break;
			case R::RK_BOUNDARY_CONDITION :
				category = O::OC_BOUNDARY_CONDITIONS;
				if (name.isEmpty())
					objectName = HyrMaterialCheckTexts::tr("Boundary conditions");
				break;
			case R::RK_INTERFACE :
				category = O::OC_INTERFACES;
				break;
			case R::RK_ASSIGNMENT :
				category = O::OC_ASSIGNMENTS;
				break;
			case R::RK_OUTPUTS :
				category = O::OC_OUTPUTS;
				objectName = HyrMaterialCheckTexts::tr("Outputs");
				break;
			case R::RK_OUTPUT_NAME :
				category = O::OC_OUTPUTS;
				break;
			case R::RK_OUTPUT_GRID :
			case R::RK_OUTPUT :
				category = O::OC_OUTPUTS;
				break;
			// These kinds keep the start values. The switch has no default branch, so a compiler
			// that warns about unhandled enumerators points out a kind added later.
			case R::RK_INITIAL_CONDITION :
			case R::RK_SOLUTION_DEFINITION :
			case R::RK_TRIAL_UNAVAILABLE :
				break;
		}
		// the solver's lines in its order (a material's message heads its reason with a line of
		// its own that ends in a colon), the cleaning's head behind its reason; the context
		// explains it
		const QString messageLine = solverMessageLine(QString::fromUtf8(r.message()));
		QStringList explanation;
		const std::string context = r.context();
		// Many lines below depend on this: an empty context gives neither an explanation line nor
		// a stored reason.
		if (!context.empty())
			explanation << QString::fromUtf8(context);
		std::vector<HyrProjectCheckExplanation> lines;
		if (!explanation.isEmpty())
			lines.push_back({ HyrProjectCheckExplanation::EK_EXPLANATION, explanation.join(' ') });
		lines.push_back({ HyrProjectCheckExplanation::EK_CONSEQUENCE, solverRefusesConsequence() });
		lines.push_back({ HyrProjectCheckExplanation::EK_RECOMMENDATION,
						  HyrMaterialCheckTexts::tr("Change the setting or value that the message names.") });
		// An error in each case, since the solver does not start after a refusal. The id is the
		// one that withoutRestatedRefusals() looks for.
		appendObjectWithLines(result, category, objectName, HyrProjectCheckMessage::SV_ERROR, "Project.SetupRefused",
							  messageLine, lines);
		// Stores the context beside the message. When a refusal is merged into a material's error,
		// this text is appended to the solver's message.
		result.back().m_messages.back().m_setupReason = explanation.join(' ');
	}
	return result;
}


// Looks at outputs that are both defined and assigned, as an unassigned one is not examined here.
// The trial set-up supplies two lists: the quantities the model calculates and the ones its
// modules define at all.
std::vector<HyrProjectCheckObject> checkOutputQuantities(const HYGRION::Project & project) {
	std::vector<HyrProjectCheckObject> result;
	// Collects the names first, so the loops over the definitions need a set lookup instead of
	// another walk through the assignments.
	std::set<std::string> assignedOutputs;
	for (const HYGRION::Assignment & a : project.m_assignments.m_assignmentList)
		if (a.m_type == HYGRION::Assignment::ST_OUTPUT)
			assignedOutputs.insert(a.m_referenceName);
	bool anyAssigned = false;
	// One definition with an assignment is enough to make the trial set-up worthwhile; an
	// assignment that names no defined output does not count.
	for (const HYGRION::OutputFile & o : project.m_outputs.m_outputDefinitions)
		anyAssigned = anyAssigned || assignedOutputs.count(o.m_name) != 0;
	// the trial set-up of the model is the expensive part: not needed when nothing is checked
	if (!anyAssigned)
		return result;

	std::vector<std::string> available;
	std::vector<std::string> defined;
	try {
		const TrialSetupMessages quiet;
		available = HYGRION_MODEL::Model::availableQuantityNames(project, &defined);
	}
	catch (KOR::Exception & ex) {
		// the module check reports a model that cannot be set up
		ex.writeMsgStackToError();
		return result;
	}
	std::sort(available.begin(), available.end());

	// Judged by the name of the balance equation module: a name that contains "Air" stands for a
	// model with air transport.
	const bool airTransport = project.m_init.m_balanceEquationModule.find("Air") != std::string::npos;
	for (const HYGRION::OutputFile & o : project.m_outputs.m_outputDefinitions) {
		if (assignedOutputs.count(o.m_name) == 0)
			continue;
		const bool gas = o.m_quantity == "GasPressure";
		const bool calculated = std::binary_search(available.begin(), available.end(), o.m_quantity);
		const QString quantity = QString::fromUtf8(o.m_quantity);
		// Tested before the general cases, so gas pressure without air transport gets the specific
		// advice whether or not the modules define it. The branches exclude each other, and an
		// output gets at most one of these findings.
		if (gas && !airTransport)
			appendObjectWithLines(result, HyrProjectCheckObject::OC_OUTPUTS, QString::fromUtf8(o.m_name),
								  HyrProjectCheckMessage::SV_WARNING, "Output.QuantityRequiresAirTransport",
								  outputRequiresAirTransportText(quantity), outputRequiresAirTransportExplanations(quantity));
		else if (!calculated && !std::binary_search(defined.begin(), defined.end(), o.m_quantity))
			// a quantity that no definition of these modules has: the solver refuses the output
			appendObjectWithLines(result, HyrProjectCheckObject::OC_OUTPUTS, QString::fromUtf8(o.m_name),
								  HyrProjectCheckMessage::SV_ERROR, "Output.QuantityUndefined",
								  outputNotCalculatedText(quantity), {
									  { HyrProjectCheckExplanation::EK_CONSEQUENCE, solverRefusesConsequence() },
									  outputNotCalculatedExplanations(quantity).back() });
		else if (!calculated)
			appendObjectWithLines(result, HyrProjectCheckObject::OC_OUTPUTS, QString::fromUtf8(o.m_name),
								  HyrProjectCheckMessage::SV_WARNING, "Output.QuantityNotCalculated",
								  outputNotCalculatedText(quantity), outputNotCalculatedExplanations(quantity));
	}
	return result;
}


QString outputNotCalculatedText(const QString & quantity) {
	return HyrMaterialCheckTexts::tr("Output quantity '%1' is not calculated by the selected model.").arg(quantity);
}


std::vector<HyrProjectCheckExplanation> outputNotCalculatedExplanations(const QString & quantity) {
	// The recommendation has to stay the last entry: checkOutputQuantities() takes back() of this
	// list when the quantity is undefined and pairs it with another consequence.
	return {
		{ HyrProjectCheckExplanation::EK_CONSEQUENCE,
		  HyrMaterialCheckTexts::tr("The output will be ignored and no values will be written for '%1'.").arg(quantity) },
		{ HyrProjectCheckExplanation::EK_RECOMMENDATION,
		  HyrMaterialCheckTexts::tr("Enable the required model option or select another output quantity.") }
	};
}


QString outputRequiresAirTransportText(const QString & quantity) {
	return HyrMaterialCheckTexts::tr("Output quantity '%1' requires the air transport model.").arg(quantity);
}


std::vector<HyrProjectCheckExplanation> outputRequiresAirTransportExplanations(const QString & quantity) {
	return {
		{ HyrProjectCheckExplanation::EK_CONSEQUENCE,
		  HyrMaterialCheckTexts::tr("The output cannot provide '%1' without an active air transport model.").arg(quantity) },
		{ HyrProjectCheckExplanation::EK_RECOMMENDATION,
		  HyrMaterialCheckTexts::tr("Select an air transport model or remove this output.") }
	};
}


// The set-up library decides which locations do not fit their quantities and gives the reason;
// this function files each one under the output's name.
std::vector<HyrProjectCheckObject> checkOutputLocations(const HYGRION::Project & project, HyrProjectHandler & handler) {
	std::vector<HyrProjectCheckObject> result;
	// the solver reads the quantity definitions beside the project file, as the model does
	const QString projectFile = handler.projectFile();
	const KOR::Path quantityFile((QFileInfo(projectFile).absolutePath() + "/quantities.txt").toStdString());
	// The file beside the project counts only when the project has been saved and the file exists.
	// For an unsaved project the path above is built from an empty name and is not used.
	const bool ownQuantities = !projectFile.isEmpty() && quantityFile.isFile();
	std::vector<std::pair<std::string, std::string> > refused;
	try {
		// A null pointer tells the library that there is no own definition file, so a project
		// without one is handled without a special call.
		refused = HYGRION_MODEL::Model::refusedOutputLocations(project, ownQuantities ? &quantityFile : nullptr);
	}
	catch (KOR::Exception & ex) {
		// Logged without a finding; the other set-up steps report why the model cannot be made.
		ex.writeMsgStackToError();
		return result;
	}
	// One finding per refused output and reason, in the order in which the library returns them.
	for (const auto & [output, reason] : refused) {
		appendObject(result, HyrProjectCheckObject::OC_OUTPUTS, QString::fromUtf8(output), HyrProjectCheckMessage::SV_ERROR,
					 "Output.LocationInvalid", QString::fromUtf8(reason), solverRefusesConsequence(),
					 HyrMaterialCheckTexts::tr("Assign states and sources to elements or at a coordinate, fluxes to "
											   "elements or sides, boundary fluxes to sides."));
	}
	return result;
}


std::vector<HyrProjectCheckObject> checkOutputFileNames(const HYGRION::Project & project) {
	std::vector<HyrProjectCheckObject> result;
	// The names are counted in a first loop, so the second can already tell at the first of two
	// equal names that it is not unique.
	std::map<std::string, int> counts;
	for (const HYGRION::OutputFile & o : project.m_outputs.m_outputDefinitions)
		++counts[o.m_name];
	for (const HYGRION::OutputFile & o : project.m_outputs.m_outputDefinitions) {
		const QString name = QString::fromUtf8(o.m_name);
		const std::string reason = HYGRION::OutputFile::invalidNameReason(o.m_name);
		// An empty reason means the name is fine. The two tests are independent: a name can be
		// invalid and duplicate at once and then gets both findings.
		if (!reason.empty())
			appendOutputMessage(result, name, "Output.NameInvalid",
								HyrMaterialCheckTexts::tr("Output file name '%1' is invalid: %2.").arg(name, QString::fromUtf8(reason)),
								HyrMaterialCheckTexts::tr("The solver cannot reliably create the output file with this name on all "
														  "supported operating systems."),
								HyrMaterialCheckTexts::tr("Rename the output so that it does not contain the reported character or "
														  "name pattern."));
		// Each definition with the shared name is reported: two outputs named 'T' give two
		// findings, one for each definition to rename.
		if (counts[o.m_name] > 1)
			appendOutputMessage(result, name, "Output.NameDuplicate",
								HyrMaterialCheckTexts::tr("Output file name '%1' is used more than once.").arg(name),
								HyrMaterialCheckTexts::tr("Multiple output definitions would write to the same file."),
								HyrMaterialCheckTexts::tr("Assign a unique name to every output file."));
	}
	return result;
}


std::vector<HyrProjectCheckObject> checkBoundaryConditionValues(const HYGRION::Project & project) {
	std::vector<HyrProjectCheckObject> result;
	for (const HYGRION::BoundaryCond & bc : project.m_conditions.m_bcList) {
		try {
			// The library throws for a value out of range. The try block sits inside the loop, so
			// a condition that fails does not hide the ones after it.
			HYGRION::Conditions::checkBoundaryCondition(bc);
		}
		catch (KOR::Exception & ex) {
			const QString bcName = QString::fromUtf8(bc.m_name);
			// The text takes the first message of the exception, which is the reason; later ones
			// describe the step around it. No explanation lines are given.
			appendObjectWithLines(result, HyrProjectCheckObject::OC_BOUNDARY_CONDITIONS, bcName,
				HyrProjectCheckMessage::SV_ERROR, "BoundaryCondition.ParameterOutOfRange",
				HyrMaterialCheckTexts::tr("Boundary condition '%1' has a value no surface can have: %2")
					.arg(bcName, QString::fromUtf8(ex.messages().front().m_what)), {});
		}
	}
	return result;
}


// Follows references in two stages: from boundary conditions to climate conditions, then from
// detailed interfaces to boundary conditions. A reference may name a condition, a quantity of the
// location's climate or a constant with its unit.
std::vector<HyrProjectCheckObject> checkBoundaryConditionClimateReferences(const HYGRION::Project & project) {
	using HYGRION::ClimateCond;
	std::vector<HyrProjectCheckObject> result;
	const HYGRION::Conditions & conditions = project.m_conditions;
	// Asks whether a container is named, not whether it can be read; that is the task of
	// checkClimateContainer().
	const bool container = project.m_init.m_climateDataFilePath.isValid();

	for (const HYGRION::BoundaryCond & bc : conditions.m_bcList) {
		const QString bcName = QString::fromUtf8(bc.m_name);
		// The loop variable is both the position in the reference array and the climate quantity
		// expected there, so the type can be compared directly.
		for (int q = 0; q < ClimateCond::NUM_CC; ++q) {
			const std::string & reference = bc.m_ccReferences[q];
			if (reference.empty())
				continue;
			const ClimateCond::condition_t quantity = static_cast<ClimateCond::condition_t>(q);
			// The reserved name of the location's quantity is accepted only with a container,
			// because that is what provides the condition. Without one the name is looked up like
			// an ordinary one.
			if (container && reference == ClimateCond::locationClimateName(quantity))
				continue;
			const auto cc = std::find_if(conditions.m_ccList.begin(), conditions.m_ccList.end(),
										 [&reference](const ClimateCond & c) { return c.m_name == reference; });
			if (cc != conditions.m_ccList.end()) {
				// The name exists but holds another quantity, for example a humidity condition in
				// the place for temperature.
				if (cc->m_type != quantity)
					appendObjectWithLines(result, HyrProjectCheckObject::OC_BOUNDARY_CONDITIONS, bcName,
						HyrProjectCheckMessage::SV_ERROR, "BoundaryCondition.ClimateConditionTypeMismatch",
						HyrMaterialCheckTexts::tr("Climate condition '%1' referenced for '%2' has the wrong type.")
							.arg(QString::fromUtf8(reference),
								 QString::fromUtf8(HYGRION::KeywordList::Keyword("ClimateCond::condition_t", q))), {});
			}
			else if (!isConstantReference(reference)) {
				// Reached when no condition has the name and the text is no constant: "20 C"
				// passes, "2 walls" comes here because its unit is unknown.
				appendObjectWithLines(result, HyrProjectCheckObject::OC_BOUNDARY_CONDITIONS, bcName,
					HyrProjectCheckMessage::SV_ERROR, "BoundaryCondition.ClimateConditionMissing",
					HyrMaterialCheckTexts::tr("Climate condition '%1' referenced by boundary condition '%2' was not found.")
						.arg(QString::fromUtf8(reference), bcName), {});
			}
		}
	}

	for (const HYGRION::Interface & itf : conditions.m_interfaceList) {
		// Other interface types are left out, as their boundary conditions are generated from the
		// interface rather than looked up by name.
		if (itf.m_type != HYGRION::Interface::IT_DETAILED)
			continue;
		const QString itfName = QString::fromUtf8(itf.m_name);
		for (const std::string & bcName : itf.m_bcReferences) {
			const bool found = std::any_of(conditions.m_bcList.begin(), conditions.m_bcList.end(),
										   [&bcName](const HYGRION::BoundaryCond & bc) { return bc.m_name == bcName; });
			// Reported once per unknown name, under the interface and not under the boundary
			// condition, since the latter does not exist.
			if (!found)
				appendObjectWithLines(result, HyrProjectCheckObject::OC_INTERFACES, itfName,
					HyrProjectCheckMessage::SV_ERROR, "Interface.BoundaryConditionMissing",
					HyrMaterialCheckTexts::tr("Boundary condition '%1' referenced by interface '%2' was not found.")
						.arg(QString::fromUtf8(bcName), itfName), {});
		}
	}
	return result;
}


std::vector<HyrProjectCheckObject> checkInterfaceOrientations(const HYGRION::Project & project) {
	using HYGRION::Interface;
	std::vector<HyrProjectCheckObject> result;
	// The parameters hold radians, so the limits are converted once: 360 degrees are about 6.283,
	// and 180 degrees about 3.142. Both ends of each range are allowed.
	const double maxOrientation = 360 * KOR::DEG2RAD;
	const double maxInclination = 180 * KOR::DEG2RAD;
	for (const Interface & itf : project.m_conditions.m_interfaceList) {
		// Only these two types are tested for an orientation; an interface of another type without
		// one causes no finding.
		if (itf.m_type != Interface::IT_ENGINEERING_OUTDOOR && itf.m_type != Interface::IT_DETAILED)
			continue;
		const QString name = QString::fromUtf8(itf.m_name);
		const KOR::Parameter & orientation = itf.m_para[Interface::P_ORIENTATION];
		// A missing value and one out of range have separate ids and texts; the else keeps a value
		// that was never set from being judged by its number.
		if (orientation.name.empty())
			appendInterfaceMessage(result, name, "Interface.OrientationMissing",
								   HyrMaterialCheckTexts::tr("Interface '%1' is missing its orientation.").arg(name),
								   HyrMaterialCheckTexts::tr("Set an orientation between 0 and 360 degrees."));
		else if (!isFinite(orientation.value) || orientation.value < 0 || orientation.value > maxOrientation)
			appendInterfaceMessage(result, name, "Interface.OrientationInvalid",
								   HyrMaterialCheckTexts::tr("Interface '%1' has an orientation outside the range 0 to 360 "
															 "degrees.").arg(name),
								   HyrMaterialCheckTexts::tr("Set the orientation to a value between 0 and 360 degrees."));
		// Independent of the orientation, so one interface can give two findings.
		const KOR::Parameter & inclination = itf.m_para[Interface::P_INCLINATION];
		if (inclination.name.empty())
			appendInterfaceMessage(result, name, "Interface.InclinationMissing",
								   HyrMaterialCheckTexts::tr("Interface '%1' is missing its inclination.").arg(name),
								   HyrMaterialCheckTexts::tr("Set an inclination between 0 and 180 degrees."));
		else if (!isFinite(inclination.value) || inclination.value < 0 || inclination.value > maxInclination)
			appendInterfaceMessage(result, name, "Interface.InclinationInvalid",
								   HyrMaterialCheckTexts::tr("Interface '%1' has an inclination outside the range 0 to 180 "
															 "degrees.").arg(name),
								   HyrMaterialCheckTexts::tr("Set the inclination to a value between 0 and 180 degrees."));
	}
	return result;
}


std::vector<HyrProjectCheckObject> checkExternalInterfaces(const HYGRION::Project & project) {
	using HYGRION::Assignment;
	using HYGRION::Interface;
	std::vector<HyrProjectCheckObject> result;
	for (const Interface & itf : project.m_conditions.m_interfaceList) {
		if (itf.m_type != Interface::IT_EXTERNAL)
			continue;
		bool used = false;
		// Looks through the assignments for one that puts this interface on a side. The result
		// decides between error and warning, and picks the consequence.
		for (const Assignment & a : project.m_assignments.m_assignmentList)
			used = used || (a.m_type == Assignment::ST_INTERFACE && a.m_referenceName == itf.m_name);
		// The recommendation is the same in both cases, whether the solver refuses the project or
		// leaves the interface out.
		appendObject(result, HyrProjectCheckObject::OC_INTERFACES, QString::fromUtf8(itf.m_name),
					 used ? HyrProjectCheckMessage::SV_ERROR : HyrProjectCheckMessage::SV_WARNING,
					 "Interface.ExternalNotComputed",
					 HyrMaterialCheckTexts::tr("External interfaces are not computed by this solver."),
					 used ? HyrMaterialCheckTexts::tr("The solver refuses the project: without its external model the "
													  "surface would be adiabatic.")
						  : HyrMaterialCheckTexts::tr("The interface is assigned to no side; the solver leaves it out."),
					 HyrMaterialCheckTexts::tr("Use a detailed or standard interface on these sides instead."));
	}
	return result;
}


std::vector<HyrProjectCheckObject> checkAssignmentRanges(const HYGRION::Project & project) {
	using HYGRION::Assignment;
	std::vector<HyrProjectCheckObject> result;
	const GridSize grid(project.m_discretization);
	// The highest 32-bit value, 4294967295, compared with each of the six ends below.
	const unsigned int unset = 0xFFFFFFFFu;
	for (const Assignment & a : project.m_assignments.m_assignmentList) {
		// An assignment at a coordinate has no element range to test.
		if (a.m_location == Assignment::SL_COORDINATE)
			continue;
		const HYGRION::Range & r = a.m_range;
		const bool anyUnset = r.x1 == unset || r.y1 == unset || r.z1 == unset
							  || r.x2 == unset || r.y2 == unset || r.z2 == unset;
		if (!anyUnset && grid.contains(r))
			continue;
		// The assignment's own name is optional, so the name of the object it refers to stands in
		// for it.
		const QString name = QString::fromUtf8(a.m_assignmentName.empty() ? a.m_referenceName : a.m_assignmentName);
		// A warning, as the solver skips such an assignment. Assignments of each type come here,
		// so other checks can leave out ranges beyond the grid without reporting them again.
		appendObjectWithLines(result, HyrProjectCheckObject::OC_ASSIGNMENTS, name, HyrProjectCheckMessage::SV_WARNING,
			"Assignment.RangeInvalid",
			HyrMaterialCheckTexts::tr("Assignment '%1' has an invalid range '%2'.").arg(name, QString::fromUtf8(a.rangeAsString())),
			{ { HyrProjectCheckExplanation::EK_CONSEQUENCE, HyrMaterialCheckTexts::tr("The assignment is ignored by the solver.") },
			  { HyrProjectCheckExplanation::EK_RECOMMENDATION,
				HyrMaterialCheckTexts::tr("Select a range inside the discretization grid and run the project check again.") } });
	}
	return result;
}


// Examines one radiation direction of one assigned range; the caller calls it once for x and once
// for y. The arrays hold one entry per element with x running fastest, and findings are appended
// to 'result'.
void checkLongWaveRadiationRange(bool enabled, RadiationDirection direction, const HYGRION::Range & range,
								 unsigned int nx, unsigned int ny, const std::vector<bool> & assigned,
								 const std::vector<unsigned int> & materialFlags, const QString & name,
								 std::vector<HyrProjectCheckObject> & result)
{
	if (!enabled || nx == 0 || ny == 0)
		return;
	// the interior test reads the per-element arrays: only a range inside the grid is examined
	const std::size_t elements = std::min(assigned.size(), materialFlags.size());
	// The layer count follows from the array length: 600 entries on 10 x 20 elements give 3
	// layers. The return above excludes a division by zero, and the shorter of the two arrays sets
	// the limit for both.
	const GridSize grid(nx, ny, static_cast<unsigned int>(elements / (static_cast<std::size_t>(nx) * ny)));
	if (!grid.contains(range))
		return;

	// From here on lo, hi and n stand for the chosen direction, so the tests are written once for
	// both.
	const bool inX = direction == RD_X;
	const std::uint32_t lo = inX ? range.x1 : range.y1;
	const std::uint32_t hi = inX ? range.x2 : range.y2;
	const std::uint32_t n = inX ? nx : ny;
	const QString letter = inX ? QStringLiteral("X") : QStringLiteral("Y");

	const auto appendTooShort = [&]() {
		appendFieldConditionMessage(result, name, "FieldCondition.LongWaveRadiationRangeTooShort",
			HyrMaterialCheckTexts::tr("Field condition '%1' has fewer than three elements in the %2-direction.").arg(name, letter),
			HyrMaterialCheckTexts::tr("The solver cannot create the opposite radiation surface."),
			HyrMaterialCheckTexts::tr("Extend the field condition range to at least three elements in the selected direction."),
			HyrProjectCheckMessage::SV_ERROR);
	};
	const auto appendAtBoundary = [&]() {
		appendFieldConditionMessage(result, name, "FieldCondition.LongWaveRadiationAtBoundary",
			HyrMaterialCheckTexts::tr("Field condition '%1' reaches the grid boundary in the %2-direction.").arg(name, letter),
			HyrMaterialCheckTexts::tr("The solver cannot find an element on both sides of the radiation exchange region."),
			HyrMaterialCheckTexts::tr("Move the range away from the grid boundary."),
			HyrProjectCheckMessage::SV_ERROR);
	};

	// Both ends belong to the range: 2 to 4 are three elements, the fewest that leave one between
	// the two surfaces.
	const std::uint32_t count = hi - lo + 1;
	const bool atBoundary = lo + 1 >= n || hi == 0;
	if (count <= 2) {
		appendTooShort();
		if (atBoundary)
			appendAtBoundary();
		// One or two elements have no interior, so the test of the elements between the surfaces
		// does not apply.
		return;
	}
	if (atBoundary)
		appendAtBoundary();

	// the elements between the first and the last in the radiation direction must all be air
	const unsigned int xFirst = inX ? lo + 1 : range.x1;
	// The first and last element are the surfaces and are left out in the radiation direction
	// alone: for 4 to 8 in x the columns 5 to 7 are tested, over the full range in y and z.
	const unsigned int xLast = inX ? hi - 1 : range.x2;
	const unsigned int yFirst = inX ? range.y1 : lo + 1;
	const unsigned int yLast = inX ? range.y2 : hi - 1;
	for (unsigned int z = range.z1; z <= range.z2; ++z)
		for (unsigned int y = yFirst; y <= yLast; ++y)
			for (unsigned int x = xFirst; x <= xLast; ++x) {
				const std::size_t i = grid.index(x, y, z);
				// Two reasons lead to one finding: the element has no material, or its material
				// lacks the air flag.
				if (!assigned[i] || (materialFlags[i] & 1u) == 0) {
					appendFieldConditionMessage(result, name, "FieldCondition.LongWaveRadiationInternalMaterial",
						HyrMaterialCheckTexts::tr("Field condition '%1' contains a non-air or unassigned internal element in the "
												  "%2-direction.").arg(name, letter),
						HyrMaterialCheckTexts::tr("The solver cannot model the internal radiation cavity through a solid or "
												  "empty element."),
						HyrMaterialCheckTexts::tr("Assign air materials to the internal elements of the radiation range."),
						HyrProjectCheckMessage::SV_ERROR);
					// Leaves at the first such element, so a large cavity filled with a solid
					// gives one finding and not one per element.
					return;
				}
			}
}


std::vector<HyrProjectCheckObject> checkDiscretization(const HYGRION::Project & project) {
	using HYGRION::Assignment;
	std::vector<HyrProjectCheckObject> result;
	const HYGRION::Disc & disc = project.m_discretization;
	try {
		// Throws for widths that the solver cannot use. The geometry tests below would have no
		// sound basis then, which is why the function returns after reporting.
		disc.checkParameters();
	}
	catch (KOR::Exception & ex) {
		appendDiscretizationMessage(result, "Discretization.InvalidGeometry",
			HyrMaterialCheckTexts::tr("The discretization contains invalid element dimensions."),
			HyrMaterialCheckTexts::tr("The solver cannot construct the element and side geometry."),
			HyrMaterialCheckTexts::tr("Check the x, y and z discretization vectors. All cell widths must be positive; a single "
									  "zero z-step is allowed only for rotational symmetry."));
		// the solver's own words first
		std::vector<HyrProjectCheckExplanation> & lines = result.back().m_messages.back().m_explanations;
		// Puts the solver's reason in front of the consequence and recommendation that
		// appendDiscretizationMessage() has added.
		lines.insert(lines.begin(), { HyrProjectCheckExplanation::EK_EXPLANATION, stackText(ex) });
		return result;
	}
	const GridSize grid(disc);
	// Has to come before the cuts at the grid edge further down: with a count of 0 the expression
	// "count - 1" would wrap to the largest unsigned value.
	if (grid.empty())
		return result;

	// An empty vector passes, but the return above has already excluded grids with an empty
	// direction.
	const auto allFinite = [](const KOR::UnitVector & steps) {
		return std::all_of(steps.m_data.begin(), steps.m_data.end(), [](double w) { return isFinite(w); });
	};
	// The three directions are tested in turn and the first with a bad width ends the function, so
	// one run names one direction.
	if (!allFinite(disc.m_xSteps)) {
		appendDiscretizationMessage(result, "Discretization.InvalidGeometry",
			HyrMaterialCheckTexts::tr("The x discretization contains a non-finite element width."),
			HyrMaterialCheckTexts::tr("The solver cannot calculate element dimensions or side weights."),
			HyrMaterialCheckTexts::tr("Replace non-finite x-step values with valid positive numbers."));
		return result;
	}
	if (!allFinite(disc.m_ySteps)) {
		appendDiscretizationMessage(result, "Discretization.InvalidGeometry",
			HyrMaterialCheckTexts::tr("The y discretization contains a non-finite element width."),
			HyrMaterialCheckTexts::tr("The solver cannot calculate element dimensions or side weights."),
			HyrMaterialCheckTexts::tr("Replace non-finite y-step values with valid positive numbers."));
		return result;
	}
	if (!allFinite(disc.m_zSteps)) {
		appendDiscretizationMessage(result, "Discretization.InvalidGeometry",
			HyrMaterialCheckTexts::tr("The z discretization contains a non-finite element width."),
			HyrMaterialCheckTexts::tr("The solver cannot calculate element dimensions or side weights."),
			HyrMaterialCheckTexts::tr("Replace non-finite z-step values with valid numbers."));
		return result;
	}

	// material map from the assignments of known materials (and VOID); the ends of a range that
	// starts in the grid are cut at its edge
	std::set<std::string> materialNames;
	for (const HYGRION::MaterialReference & m : project.m_materials.m_materialReferences)
		materialNames.insert(m.m_displayName);
	// One entry per element in the order of GridSize::index(), with 0 for no material. VOID writes
	// 0 again over an earlier material.
	std::vector<unsigned char> hasMaterial(grid.count(), 0);
	for (const Assignment & a : project.m_assignments.m_assignmentList) {
		const HYGRION::Range & r = a.m_range;
		if (a.m_type != Assignment::ST_MATERIAL || a.m_location == Assignment::SL_COORDINATE || !isOrdered(r))
			continue;
		const bool isVoid = a.m_referenceName == "VOID";
		if (!isVoid && materialNames.count(a.m_referenceName) == 0)
			continue;
		if (r.x1 >= grid.nx || r.y1 >= grid.ny || r.z1 >= grid.nz)
			continue;
		// With 10 columns a range that ends at 15 is cut to 9. checkAssignmentRanges() reports the
		// overhang separately.
		const unsigned int x2 = std::min(r.x2, grid.nx - 1);
		const unsigned int y2 = std::min(r.y2, grid.ny - 1);
		const unsigned int z2 = std::min(r.z2, grid.nz - 1);
		for (unsigned int z = r.z1; z <= z2; ++z)
			for (unsigned int y = r.y1; y <= y2; ++y)
				for (unsigned int x = r.x1; x <= x2; ++x)
					hasMaterial[grid.index(x, y, z)] = isVoid ? 0 : 1;
	}
	// Counts elements and not assignments: one assignment over two cells gives 2 and passes, and
	// several on the same cell give 1.
	const std::size_t materialElements = static_cast<std::size_t>(std::count(hasMaterial.begin(), hasMaterial.end(), 1));
	if (materialElements == 0)
		appendDiscretizationMessage(result, "Discretization.NoElements",
			HyrMaterialCheckTexts::tr("The discretization contains no element with an assigned material."),
			HyrMaterialCheckTexts::tr("The solver cannot create a usable element matrix."),
			HyrMaterialCheckTexts::tr("Assign at least one valid material to an element range and remove or correct VOID "
									  "assignments."));
	else if (materialElements == 1)
		appendDiscretizationMessage(result, "Discretization.SingleElement",
			HyrMaterialCheckTexts::tr("The discretization contains only one element with an assigned material."),
			HyrMaterialCheckTexts::tr("The solver cannot calculate the required side extrapolation for a single material "
									  "element."),
			HyrMaterialCheckTexts::tr("Refine the discretization or assign a larger material region."));

	// a side with an interface or contact condition needs an element opposite it
	for (const Assignment & a : project.m_assignments.m_assignmentList) {
		const HYGRION::Range & r = a.m_range;
		// Only interfaces and contact conditions on a side matter here. Assignments to elements or
		// coordinates have no side weight to calculate.
		if ((a.m_type != Assignment::ST_INTERFACE && a.m_type != Assignment::ST_CONTACTCOND)
			|| a.m_location == Assignment::SL_COORDINATE || a.m_location == Assignment::SL_ELEMENT || !isOrdered(r))
			continue;
		// Here both ends are cut, so a range that lies wholly outside falls onto the last element
		// of the grid: 12 to 14 on 10 columns becomes 9 to 9.
		const unsigned int x1 = std::min(r.x1, grid.nx - 1), x2 = std::min(r.x2, grid.nx - 1);
		const unsigned int y1 = std::min(r.y1, grid.ny - 1), y2 = std::min(r.y2, grid.ny - 1);
		const unsigned int z1 = std::min(r.z1, grid.nz - 1), z2 = std::min(r.z2, grid.nz - 1);
		// Part of the condition of all three loops, so the search stops at the first side that
		// fails.
		bool failed = false;
		for (unsigned int z = z1; z <= z2 && !failed; ++z)
			for (unsigned int y = y1; y <= y2 && !failed; ++y)
				for (unsigned int x = x1; x <= x2 && !failed; ++x) {
					// Cells without material are passed over, as they have no side to extrapolate
					// to.
					if (hasMaterial[grid.index(x, y, z)] == 0)
						continue;
					switch (a.m_location) {
						// The neighbour needed lies on the far side of the element: for the left
						// side it is the one to the right. On a grid with a single column 0 + 1 >=
						// 1 holds, and the left side fails.
						case Assignment::SL_LEFT :		failed = x + 1 >= grid.nx; break;
						case Assignment::SL_RIGHT :		failed = x == 0; break;
						case Assignment::SL_BOTTOM :	failed = y + 1 >= grid.ny; break;
						case Assignment::SL_TOP :		failed = y == 0; break;
						case Assignment::SL_BACK :		failed = z + 1 >= grid.nz; break;
						case Assignment::SL_FRONT :		failed = z == 0; break;
						default : break;
					}
				}
		// One finding per assignment, however many of its elements fail.
		if (failed)
			appendDiscretizationMessage(result, "Discretization.InvalidSideGeometry",
				HyrMaterialCheckTexts::tr("Interface or contact condition '%1' is assigned at a side without an opposite "
										  "element for extrapolation.").arg(QString::fromUtf8(a.m_referenceName)),
				HyrMaterialCheckTexts::tr("The solver cannot calculate the side weight factor and aborts during "
										  "discretization."),
				HyrMaterialCheckTexts::tr("Refine the grid in the affected direction or move the assignment to a side with an "
										  "opposite element."));
	}
	return result;
}


std::vector<HyrProjectCheckObject> checkAutoGeneratedClimateNames(const HYGRION::Project & project) {
	using HYGRION::ClimateCond;
	using HYGRION::Interface;
	std::vector<HyrProjectCheckObject> result;
	// generated name -> the sources that generate it, an English list joined by ", "
	std::map<std::string, std::string> sources;
	// Notes who generates a name. A source that is already in the list is not added again, so an
	// interface that yields the same name twice appears once.
	const auto addSource = [&sources](const std::string & name, const std::string & source) {
		const auto it = sources.find(name);
		if (it == sources.end())
			sources[name] = source;
		else if (it->second.find(source) == std::string::npos)
			it->second += ", " + source;
	};

	// Without a container the location's names are not generated, and a condition of the user may
	// bear them.
	if (project.m_init.m_climateDataFilePath.isValid()) {
		// The quantities whose names are reserved when a container is present. A quantity without
		// a reserved name gives an empty string and is skipped.
		for (ClimateCond::condition_t q : { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_RELATIVE_HUMIDITY,
											ClimateCond::CC_WIND_DIRECTION, ClimateCond::CC_WIND_VELOCITY,
											ClimateCond::CC_SW_RADIATION_DIRECT, ClimateCond::CC_SW_RADIATION_DIFFUSE,
											ClimateCond::CC_RAIN_FLUX_HORIZONTAL, ClimateCond::CC_LW_RADIATION_SKY_EMISSION,
											ClimateCond::CC_GAS_PRESSURE })
		{
			const std::string name = ClimateCond::locationClimateName(q);
			if (!name.empty())
				addSource(name, "the climate data container");
		}
	}

	for (const Interface & itf : project.m_conditions.m_interfaceList) {
		// These types are turned into detailed interfaces, and conditions with generated names
		// come into being on the way.
		if (itf.m_type != Interface::IT_ENGINEERING_INDOOR && itf.m_type != Interface::IT_ENGINEERING_OUTDOOR
			&& itf.m_type != Interface::IT_GROUND_CONTACT)
			continue;
		// The conversion writes into these local objects, which are dropped after the names have
		// been read; the project itself stays as it is.
		Interface detailed;
		std::vector<HYGRION::BoundaryCond> generatedBCs;
		std::vector<ClimateCond> generatedCCs;
		try {
			itf.convertToDetailed(detailed, generatedBCs, generatedCCs);
		}
		catch (KOR::Exception &) {
			// an interface that cannot be converted is reported elsewhere
			continue;
		}
		// Only the names matter. With a container and two interfaces that share a name, the entry
		// reads like "the climate data container, interface 'A', interface 'B'".
		for (const ClimateCond & cc : generatedCCs)
			if (!cc.m_name.empty())
				addSource(cc.m_name, "interface '" + itf.m_name + "'");
	}

	// The user's own conditions are looked up last, when the table of generated names is complete.
	for (const ClimateCond & cc : project.m_conditions.m_ccList) {
		const auto it = sources.find(cc.m_name);
		if (it == sources.end())
			continue;
		const QString name = QString::fromUtf8(cc.m_name);
		// The explanation names the sources, so the user can see which interface or container
		// claims the name.
		appendObjectWithLines(result, HyrProjectCheckObject::OC_CLIMATE_DATA, name, HyrProjectCheckMessage::SV_ERROR,
			"ClimateData.AutoGeneratedNameConflict",
			HyrMaterialCheckTexts::tr("Climate condition name '%1' conflicts with an automatically generated climate "
									  "condition.").arg(name),
			{ { HyrProjectCheckExplanation::EK_CONDITION,
				HyrMaterialCheckTexts::tr("The conflicting name is generated by %1.").arg(QString::fromUtf8(it->second)) },
			  { HyrProjectCheckExplanation::EK_CONSEQUENCE,
				HyrMaterialCheckTexts::tr("The solver cannot create all automatically generated climate conditions.") },
			  { HyrProjectCheckExplanation::EK_RECOMMENDATION,
				HyrMaterialCheckTexts::tr("Rename the user-defined climate condition so that it does not use an "
										  "automatically generated name.") } });
	}
	return result;
}


// Builds a directed graph of pipe interfaces in a first loop and then tests it for
// self-references, missing targets, targets used twice and loops. The graph must be complete
// first, since a pipe may point to an interface further down the list.
std::vector<HyrProjectCheckObject> checkPipeConnections(const HYGRION::Project & project) {
	std::vector<HyrProjectCheckObject> result;
	const HYGRION::Conditions & conditions = project.m_conditions;
	// Names of interfaces with at least one pipe collector; a connection has to end at one of
	// them.
	std::set<std::string> pipeInterfaces;
	// source interface -> the interface its pipe continues into, in byte order of the names
	std::map<std::string, std::string> connections;

	for (const HYGRION::Interface & itf : conditions.m_interfaceList) {
		std::vector<std::string> pipeCollectors;
		for (const std::string & reference : itf.m_bcReferences) {
			const auto bc = std::find_if(conditions.m_bcList.begin(), conditions.m_bcList.end(),
										 [&reference](const HYGRION::BoundaryCond & b) { return b.m_name == reference; });
			// A reference that names no condition is skipped too;
			// checkBoundaryConditionClimateReferences() reports it.
			if (bc == conditions.m_bcList.end() || !isPipeCollector(*bc))
				continue;
			// only the first pipe-collector condition connects the interface
			if (pipeCollectors.empty() && !bc->m_otherInterfaceReference.empty())
				connections[itf.m_name] = bc->m_otherInterfaceReference;
			// Added after the test above, so the list is still empty when the first collector is
			// examined and filled for the ones that follow.
			pipeCollectors.push_back(bc->m_name);
			pipeInterfaces.insert(itf.m_name);
		}
		// The message lists all the collectors found, so the user can choose which of them to
		// keep.
		if (pipeCollectors.size() > 1) {
			QStringList names;
			for (const std::string & n : pipeCollectors)
				names << QString::fromUtf8(n);
			const QString itfName = QString::fromUtf8(itf.m_name);
			appendObject(result, HyrProjectCheckObject::OC_PIPE_CONNECTIONS, itfName, HyrProjectCheckMessage::SV_ERROR,
				"PipeConnection.MultiplePipeCollectorConditions",
				HyrMaterialCheckTexts::tr("Interface '%1' has more than one PipeCollector boundary condition (%2).")
					.arg(itfName, names.join(QStringLiteral(", "))),
				HyrMaterialCheckTexts::tr("The solver uses only the first PipeCollector boundary condition; the pipe model is "
										  "therefore ambiguous."),
				HyrMaterialCheckTexts::tr("Keep only one PipeCollector boundary condition assigned to this interface."));
		}
	}

	// A map is walked by name, so the findings of the loops from here on are sorted by source
	// interface and not by the order in the project.
	for (const auto & c : connections) {
		const QString source = QString::fromUtf8(c.first);
		// Tested first, because an interface connected to itself is a pipe interface and would
		// pass the test for a missing target.
		if (c.first == c.second)
			appendPipeConnectionMessage(result, source, "PipeConnection.SelfReference",
				HyrMaterialCheckTexts::tr("Pipe interface '%1' is connected to itself.").arg(source));
		else if (pipeInterfaces.count(c.second) == 0)
			appendPipeConnectionMessage(result, source, "PipeConnection.TargetMissing",
				HyrMaterialCheckTexts::tr("Pipe interface '%1' references the missing or non-pipe interface '%2'.")
					.arg(source, QString::fromUtf8(c.second)));
	}

	std::set<std::string> claimedTargets;
	for (const auto & c : connections) {
		// A missing target has been reported in the loop before; how often it is used does not
		// matter.
		if (pipeInterfaces.count(c.second) == 0)
			continue;
		// insert() reports whether the name was new. The first connection claims the target and
		// each further one gives a finding, so three connections to one interface give two. A
		// self-reference claims its target as well.
		if (!claimedTargets.insert(c.second).second) {
			const QString target = QString::fromUtf8(c.second);
			appendPipeConnectionMessage(result, target, "PipeConnection.TargetUsedMultipleTimes",
				HyrMaterialCheckTexts::tr("Pipe interface '%1' is referenced by more than one pipe connection.").arg(target));
		}
	}

	// a chain that comes back to an interface it passed runs into a loop; one that ends at an
	// interface without connection does not
	for (const auto & c : connections) {
		// Already reported as a self-reference, so it is not named a loop in addition.
		if (c.first == c.second)
			continue;
		std::set<std::string> visited;
		// Follows the chain from each source. With A to B, B to C and C to B the walk from A
		// visits A, B and C and meets B again, so a loop is reported for A, and likewise for B and
		// C.
		std::string current = c.first;
		for (;;) {
			// The walk ends for certain: each round adds a new name to the set, finds a known one
			// or runs out of connections, and the number of names is finite.
			if (!visited.insert(current).second) {
				appendPipeConnectionMessage(result, QString::fromUtf8(c.first), "PipeConnection.LoopDetected",
											HyrMaterialCheckTexts::tr("A loop was detected in the pipe connections."));
				break;
			}
			const auto next = connections.find(current);
			// The interface at the end of the chain continues nowhere, so this is an open chain
			// without a loop.
			if (next == connections.end())
				break;
			current = next->second;
		}
	}
	return result;
}


// Boundary and field conditions go through the same lambda, which differs in the category and in
// the label put at the start of the message.
std::vector<HyrProjectCheckObject> checkSchedules(const HYGRION::Project & project) {
	std::vector<HyrProjectCheckObject> result;
	const HYGRION::Conditions & conditions = project.m_conditions;
	// the end of the simulation as the solver takes it
	const double runEnd = project.m_init.simulationDuration();
	// the schedule a condition is bound to is the first of its name, as the solver binds it
	const auto check = [&](int category, const std::string & condition, const std::string & scheduleName,
						   const QString & label) {
		// A condition without a schedule name needs no schedule, so there is nothing to look up.
		if (scheduleName.empty())
			return;
		const auto schedule = std::find_if(conditions.m_scheduleList.begin(), conditions.m_scheduleList.end(),
										   [&scheduleName](const HYGRION::Schedule & s) { return s.m_name == scheduleName; });
		if (schedule == conditions.m_scheduleList.end()) {
			appendMissingScheduleMessage(result, category, QString::fromUtf8(condition), QString::fromUtf8(scheduleName),
										 label);
			return;
		}
		// Each interval that can take no effect gives its own warning, so one condition can have
		// several. Two conditions bound to the same schedule are reported separately.
		for (const HYGRION::Schedule::InactiveInterval & interval : schedule->inactiveIntervals(runEnd))
			appendInactiveIntervalMessage(result, category, QString::fromUtf8(condition), QString::fromUtf8(scheduleName),
										  label, interval);
	};
	for (const HYGRION::BoundaryCond & bc : conditions.m_bcList)
		check(HyrProjectCheckObject::OC_BOUNDARY_CONDITIONS, bc.m_name, bc.m_scheduleName,
			  HyrMaterialCheckTexts::tr("Boundary condition"));
	for (const HYGRION::FieldCond & fc : conditions.m_fcList)
		check(HyrProjectCheckObject::OC_FIELD_CONDITIONS, fc.m_name, fc.m_scheduleName,
			  HyrMaterialCheckTexts::tr("Field condition"));
	return result;
}


// Tests all defined outputs, whether assigned or not, in contrast to checkOutputQuantities().
// Without an output grid in the project each of them is reported.
std::vector<HyrProjectCheckObject> checkOutputGrids(const HYGRION::Project & project) {
	std::vector<HyrProjectCheckObject> result;
	const std::vector<HYGRION::OutputGrid> & grids = project.m_outputs.m_grids;
	for (const HYGRION::OutputFile & o : project.m_outputs.m_outputDefinitions) {
		const bool found = std::any_of(grids.begin(), grids.end(),
									   [&o](const HYGRION::OutputGrid & g) { return g.m_name == o.m_gridName; });
		if (found)
			continue;
		const QString name = QString::fromUtf8(o.m_name);
		appendOutputMessage(result, name, "Output.GridMissing",
			HyrMaterialCheckTexts::tr("Output file '%1' references the missing output grid '%2'.")
				.arg(name, QString::fromUtf8(o.m_gridName)),
			HyrMaterialCheckTexts::tr("The solver cannot assign an output schedule to this output file."),
			HyrMaterialCheckTexts::tr("Select an existing output grid or create an output grid with this name."));
	}
	return result;
}


// Compares the two elements on either side of each assigned face. An interface belongs where
// exactly one of them has a material, a contact condition where both have one.
std::vector<HyrProjectCheckObject> checkAssignmentAreas(const HYGRION::Project & project) {
	using HYGRION::Assignment;
	std::vector<HyrProjectCheckObject> result;
	const GridSize grid(project.m_discretization);
	if (grid.empty())
		return result;

	// material map: any name but VOID counts as material here
	std::vector<unsigned char> hasMaterial(grid.count(), 0);
	for (const Assignment & a : project.m_assignments.m_assignmentList) {
		const HYGRION::Range & r = a.m_range;
		// Ranges must lie wholly inside the grid here. checkDiscretization() cuts them instead, so
		// the two material maps can differ for a range that reaches beyond the edge.
		if (a.m_type != Assignment::ST_MATERIAL || !grid.contains(r))
			continue;
		// Unknown material names count as material too. The value is written for the whole range,
		// so a later VOID empties the cells again.
		const unsigned char value = a.m_referenceName == "VOID" ? 0 : 1;
		for (unsigned int z = r.z1; z <= r.z2; ++z)
			for (unsigned int y = r.y1; y <= r.y2; ++y)
				for (unsigned int x = r.x1; x <= r.x2; ++x)
					hasMaterial[grid.index(x, y, z)] = value;
	}
	const bool rotationSymmetric = project.m_discretization.geometry() == HYGRION::Disc::GEOMETRY_RSYM;

	for (const Assignment & a : project.m_assignments.m_assignmentList) {
		const bool isInterface = a.m_type == Assignment::ST_INTERFACE;
		const HYGRION::Range & r = a.m_range;
		// The comparison of locations needs the six sides to stand together in the enumeration,
		// from left to front; elements and coordinates lie outside that span.
		if ((!isInterface && a.m_type != Assignment::ST_CONTACTCOND) || a.m_location < Assignment::SL_LEFT
			|| a.m_location > Assignment::SL_FRONT || !grid.contains(r))
			continue;

		// the face of the range on the assigned side and the step to the element outside it
		unsigned int x1 = r.x1, x2 = r.x2, y1 = r.y1, y2 = r.y2, z1 = r.z1, z2 = r.z2;
		int dx = 0, dy = 0, dz = 0;
		// The default branch can stand for the front because the filter above lets only the six
		// sides through.
		switch (a.m_location) {
			case Assignment::SL_LEFT :		x2 = x1; dx = -1; break;
			case Assignment::SL_RIGHT :		x1 = x2; dx = 1; break;
			case Assignment::SL_BOTTOM :	y2 = y1; dy = -1; break;
			case Assignment::SL_TOP :		y1 = y2; dy = 1; break;
			case Assignment::SL_BACK :		z2 = z1; dz = -1; break;
			default :						z1 = z2; dz = 1; break;	// Front
		}
		// Tells whether the step stays in the grid. A direction without a step passes, a step down
		// needs an index above 0, and a step up needs one below the last.
		const auto neighbourExists = [](unsigned int i, int d, unsigned int n) {
			return d == 0 || (d < 0 ? i > 0 : i + 1 < n);
		};
		// At index 0 a step down would wrap to the largest unsigned value, so it may be used only
		// after neighbourExists() has agreed.
		const auto step = [](unsigned int i, int d) { return d < 0 ? i - 1 : i + static_cast<unsigned int>(d); };
		unsigned int interiorSides = 0;
		unsigned int voidSides = 0;
		for (unsigned int z = z1; z <= z2; ++z)
			for (unsigned int y = y1; y <= y2; ++y)
				for (unsigned int x = x1; x <= x2; ++x) {
					const bool inside = hasMaterial[grid.index(x, y, z)] != 0;
					// The order of the conditions protects the array: the index is formed last,
					// once the neighbour is known to lie in the grid. A face at the edge of the
					// grid has no material outside.
					const bool outside = neighbourExists(x, dx, grid.nx) && neighbourExists(y, dy, grid.ny)
										 && neighbourExists(z, dz, grid.nz)
										 && hasMaterial[grid.index(step(x, dx), step(y, dy), step(z, dz))] != 0;
					if (isInterface) {
						// Material on both sides means the interface lies inside the construction;
						// none on either side means it touches nothing. With material on one side
						// it is a proper surface and is not counted.
						if (inside && outside)
							++interiorSides;
						else if (!inside && !outside)
							++voidSides;
					}
					else if (!(inside && outside)) {
						// For a contact condition one empty side is enough, because it connects
						// two materials.
						++voidSides;
					}
				}

		const QString name = QString::fromUtf8(a.m_referenceName);
		if (isInterface) {
			// In a rotation-symmetric grid the left side of column 0 is the axis. The area test
			// below still runs, so both findings can appear.
			if (rotationSymmetric && a.m_location == Assignment::SL_LEFT && r.x1 == 0)
				appendAssignmentMessage(result, HyrProjectCheckObject::OC_INTERFACES, name,
										"Interface.AssignmentOnRotationAxis",
										HyrMaterialCheckTexts::tr("Interface '%1' is assigned to the rotation axis.").arg(name),
										HyrProjectCheckMessage::SV_ERROR);
			// The two counts are added because the message speaks of interior or void sides
			// together: 3 interior and 2 void sides give 5.
			if (interiorSides + voidSides > 0)
				appendAssignmentMessage(result, HyrProjectCheckObject::OC_INTERFACES, name,
										"Interface.AssignmentInvalidArea",
										HyrMaterialCheckTexts::tr("Interface '%1' is assigned to an invalid area (%2 interior or "
																  "void side(s)).").arg(name, QString::number(interiorSides + voidSides)),
										HyrProjectCheckMessage::SV_WARNING);
		}
		else if (voidSides > 0) {
			appendAssignmentMessage(result, HyrProjectCheckObject::OC_CONTACT_CONDITIONS, name,
									"ContactCondition.AssignmentInvalidArea",
									HyrMaterialCheckTexts::tr("Contact condition '%1' is assigned to an area adjacent to a void "
															  "side (%2 side(s)).").arg(name, QString::number(voidSides)),
									HyrProjectCheckMessage::SV_WARNING);
		}
	}
	return result;
}


// *** Materials ***

QString materialMessageId(const MM::ErrorOrWarning & result) {
	// Tested before the error type, so each finding that depends on the Kirchhoff potential gets
	// this id, whatever its type.
	if (result.m_modelOption == MM::ErrorOrWarning::KIRCHHOFF_POTENTIAL_OFF)
		return QStringLiteral("Material.KirchhoffPotentialFunctionMissing");
	// Several error types share one id. The dialog opens the help page at the id, so the types
	// grouped here lead to the same entry.
	switch (static_cast<unsigned int>(result.m_errorType)) {
		case 0 : case 1 : case 2 : case 3 : case 4 : case 7 :
			return QStringLiteral("Material.FunctionDataWarning");
		case 5 : case 17 :
			return QStringLiteral("Material.ParameterMissing");
		case 6 :
			return QStringLiteral("Material.FunctionNotMonotonic");
		case 8 : case 9 : case 10 :
			return QStringLiteral("Material.FunctionInvalid");
		case 11 : case 12 : case 13 : case 15 : case 22 :
			return QStringLiteral("Material.ModelInvalid");
		case 14 :
			return QStringLiteral("Material.ModelWarning");
		case 16 : case 18 :
			return QStringLiteral("Material.ParameterInvalid");
		case 19 :
			return QStringLiteral("Material.LiquidTransportDisabled");
		case 20 : case 21 :
			return QStringLiteral("Material.TransportMissing");
		default :
			// Types not listed above get the general id, so a type added to the library later
			// still gives a usable finding.
			return QStringLiteral("Material.General");
	}
}


namespace {

/*! Where the editor's solver settings show a setting, in the program's language, with the texts
	of the forms themselves: the page (in the context of the simulation view), then the group or
	the setting's label (in the context of the page's form), "Solver Options › Absolute
	tolerances › Moisture Mass Balance Equation". A label's closing colon is left out.
*/
QString solverSettingsPlace(const char * viewContext, const char * page, const char * formContext, const char * first,
							const char * second)
{
	// Translates first and takes off the colon afterwards, because the form's text with its colon
	// is the key of the translation. The texts passed in have to match those of the form exactly,
	// or they come back untranslated.
	const auto label = [formContext](const char * text) {
		QString translated = QCoreApplication::translate(formContext, text);
		if (translated.endsWith(QLatin1Char(':')))
			translated.chop(1);
		return translated;
	};
	QString place = QCoreApplication::translate(viewContext, page) + QStringLiteral(" \u203a ") + label(first);
	// A null pointer means that the label stands directly on the page without a group, which gives
	// a place of two parts instead of three.
	if (second != nullptr)
		place += QStringLiteral(" \u203a ") + label(second);
	return place;
}

/*! The keyword in the material file of the parameter that a finding says is missing; empty
	for any other finding.
*/
QString missingParameterKeyword(const MM::ErrorOrWarning & result) {
	// Other findings may concern the same item but do not say that it is missing, so the error
	// type is tested before the item.
	if (result.m_errorType != MM::ErrorOrWarning::MISSING_PARAMETER)
		return QString();
	switch (static_cast<unsigned int>(result.m_item)) {
		case MM::FPT_THETA_EFF :	return QStringLiteral("THETA_EFF");
		case MM::FPT_THETA_POR :	return QStringLiteral("THETA_POR");
		case MM::FPT_LAMBDA :		return QStringLiteral("LAMBDA");
		case MM::FPT_KLEFF :		return QStringLiteral("KLEFF");
		case MM::FPT_DLEFF :		return QStringLiteral("DLEFF");
		case MM::FPT_AW :			return QStringLiteral("AW");
		case MM::FPT_MEW :			return QStringLiteral("MEW");
		case MM::FPT_CE :			return QStringLiteral("CE");
		case MM::FPT_RHO :			return QStringLiteral("RHO");
		case MM::FPT_KG :			return QStringLiteral("KG");
		// A parameter without an entry gives an empty keyword, and checkMaterials() then keeps the
		// text it already has.
		default :					return QString();
	}
}

} // namespace


QString materialFunctionProblemText(const MM::ErrorOrWarning & result) {
	// Names the function for a monotony problem; for the other error types the item is not looked
	// at.
	if (result.m_errorType == MM::ErrorOrWarning::NOT_MONOTONIC) {
		QString function;
		switch (static_cast<unsigned int>(result.m_item)) {
			case MM::FPT_THETA_L_PC :	function = HyrMaterialCheckTexts::tr("Thetal(pC)"); break;
			case MM::FPT_PC_THETA_L :	function = HyrMaterialCheckTexts::tr("pC(Thetal)"); break;
			case MM::FPT_RH_THETA_L :	function = HyrMaterialCheckTexts::tr("RH(Thetal)"); break;
			case MM::FPT_THETA_L_RH :	function = HyrMaterialCheckTexts::tr("Thetal(RH)"); break;
			case MM::FPT_MWU_T :		function = HyrMaterialCheckTexts::tr("mwu(T)"); break;
			case MM::FPT_KL_THETA_L :	function = HyrMaterialCheckTexts::tr("Kl(Thetal)"); break;
			case MM::FPT_DL_THETA_L :	function = HyrMaterialCheckTexts::tr("Dl(Thetal)"); break;
			default :					function = HyrMaterialCheckTexts::tr("unknown function"); break;
		}
		return HyrMaterialCheckTexts::tr("Function %1 is not monotonic.").arg(function);
	}
	if (result.m_errorType == MM::ErrorOrWarning::INVALID_FUNCTION)
		return HyrMaterialCheckTexts::tr("Function is not valid.");
	// The last resort for an error type with no words of its own, so a finding never has an empty
	// text.
	return HyrMaterialCheckTexts::tr("Material function check reported a problem.");
}


QString materialFindingText(const MM::ErrorOrWarning & result) {
	// the material editor's words for the finding
	const QString text = HyrMaterialErrorOrWarningDialog::findingText(result);
	// The editor's dialog has no words for some results; the general description then steps in.
	return text.isEmpty() ? materialFunctionProblemText(result) : text;
}


std::vector<HyrProjectCheckExplanation> materialExplanations(const MM::ErrorOrWarning & result,
															 const MM::Material & material, const HYGRION::Init & init)
{
	using E = HyrProjectCheckExplanation;
	using HYGRION::Init;
	// Adds the present state of a switch to a condition, so the user sees at once whether the
	// condition is met in this project.
	const auto state = [&init](Init::flag_t flag) {
		return init.m_flag[flag].isEnabled() ? HyrMaterialCheckTexts::tr("currently enabled")
											 : HyrMaterialCheckTexts::tr("currently disabled");
	};
	const auto iceCondition = [&state]() {
		return E{ E::EK_CONDITION, HyrMaterialCheckTexts::tr("Becomes an error when ice formation is enabled (%1).")
									   .arg(state(Init::SF_USE_ICE)) };
	};
	const unsigned int condition = result.m_modelOption;
	switch (static_cast<unsigned int>(result.m_errorType)) {
		case 3 :
			if (condition == MM::ErrorOrWarning::ICE_FORMING_ON)
				return { iceCondition(),
						 { E::EK_RECOMMENDATION, HyrMaterialCheckTexts::tr("Correct the last temperature value of the function.") } };
			// An empty list means that there is nothing to add, and the finding is shown with its
			// text alone.
			return {};
		case 5 :
			return { { E::EK_CONSEQUENCE, HyrMaterialCheckTexts::tr("No consequences for simulation. Can limit use of material editor") } };
		case 6 :
			if (condition == MM::ErrorOrWarning::ICE_FORMING_ON)
				return { iceCondition(),
						 { E::EK_RECOMMENDATION, HyrMaterialCheckTexts::tr("Create own mwu(T) function by using the material editor.") } };
			// The condition matters only for the transport function that the solver uses.
			// checkMaterialForProject() applies the same test when it turns such a result into a
			// warning.
			if (condition == MM::ErrorOrWarning::STRICT_MONOTONY_CHECK_ON && HYGRION::isCheckedFunctionUsed(result, material))
				return { { E::EK_CONDITION, HyrMaterialCheckTexts::tr("Becomes an error when strict material checks are enabled (%1).")
												.arg(state(Init::SF_USE_STRICT_MATERIAL_CHECKS)) },
						 { E::EK_CONSEQUENCE, HyrMaterialCheckTexts::tr("Solver will stop in case strict test is enabled.") },
						 { E::EK_RECOMMENDATION, HyrMaterialCheckTexts::tr("Check function in material file and try to fix it.") } };
			return {};
		case 7 :
			return { { E::EK_CONSEQUENCE, HyrMaterialCheckTexts::tr("Such a function can lead to solver problems and long simulation times.") },
					 { E::EK_RECOMMENDATION, HyrMaterialCheckTexts::tr("Please check the function in material file or editor. You can "
															"change the function or exchange the complete material by a better one.") } };
		case 21 :
			return { { E::EK_CONSEQUENCE, HyrMaterialCheckTexts::tr("Air transport cannot be calculated.") },
					 { E::EK_RECOMMENDATION, HyrMaterialCheckTexts::tr("Add a air transport function by using material editor.") } };
		case 23 :
			// No state is looked up here, which is why the text calls the current status
			// unavailable.
			if (condition == MM::ErrorOrWarning::AIR_TRANSPORT_ON)
				return { { E::EK_CONDITION, HyrMaterialCheckTexts::tr("Becomes an error when air transport is enabled (current status "
																	  "unavailable).") } };
			if (condition == MM::ErrorOrWarning::KIRCHHOFF_POTENTIAL_OFF)
				return { { E::EK_CONDITION, HyrMaterialCheckTexts::tr("Becomes an error when Kirchhoff-potential calculation is disabled "
																	  "(%1).").arg(state(Init::SF_USE_KIRCHHOFF_POTENTIAL)) },
						 { E::EK_RECOMMENDATION, HyrMaterialCheckTexts::tr("Enable the Kirhhoff potential in the project options.") } };
			return {};
		default :
			return {};
	}
}


// Reads the file of each assigned material and gathers everything about it in one object:
// deprecation, results of the library's check, disabled liquid transport and the moisture
// tolerance. A material without findings adds nothing. A file that cannot be read gives an error
// in place of the other findings.
std::vector<HyrProjectCheckObject> checkMaterials(const HYGRION::Project & project, HyrProjectHandler & handler) {
	using HYGRION::Init;
	using M = HyrProjectCheckMessage;
	using E = HyrProjectCheckExplanation;
	std::vector<HyrProjectCheckObject> result;

	// Assignments refer to materials by display name, so the set holds those names. VOID stands
	// for an empty cell and has no file.
	std::set<std::string> used;
	for (const HYGRION::Assignment & a : project.m_assignments.m_assignmentList)
		if (a.m_type == HYGRION::Assignment::ST_MATERIAL && a.m_referenceName != "VOID")
			used.insert(a.m_referenceName);

	const Init & init = project.m_init;
	// The exact name of the heat-only module; the library is then asked to check the thermal part
	// alone.
	const bool thermalOnly = init.m_balanceEquationModule == "BEHeat";
	const bool moisture = init.m_balanceEquationModule.find("Moisture") != std::string::npos;
	const bool strict = init.m_flag[Init::SF_USE_STRICT_MATERIAL_CHECKS].isEnabled();
	const bool buoyancy = init.m_flag[Init::SF_USE_BOUYANCY_LIQUID].isEnabled();
	const HYGRION::Disc & disc = project.m_discretization;
	// a rotation-symmetric grid has gravity along its axis even with one row
	const bool yTransport = disc.m_ySteps.m_data.size() > 1
							|| (disc.m_zSteps.m_data.size() == 1 && disc.m_zSteps.m_data[0] == 0);
	const std::string databasePlaceholder = "${Material Database}";
	// the reader's "Reading material file" lines would flood the log: the check runs after every edit
	const TrialSetupMessages quiet;

	for (const HYGRION::MaterialReference & ref : project.m_materials.m_materialReferences) {
		// A material that is listed but not assigned does not take part in the simulation, so its
		// file is not opened.
		if (used.count(ref.m_displayName) == 0)
			continue;
		const QString name = QString::fromUtf8(ref.m_displayName);
		HyrProjectCheckObject object;
		object.m_category = HyrProjectCheckObject::OC_MATERIALS;
		object.m_name = name;
		try {
			// Inside the try block on purpose: a placeholder that cannot be resolved ends in the
			// same finding as a file that cannot be read.
			const KOR::Path file = handler.replacePathPlaceholders(ref.m_filename);
			if (!file.isFile()) {
				// the reader would only say that it could not read it
				const QString path = QDir::toNativeSeparators(QString::fromStdString(file.str()));
				// Written to the log as well, with the material's name, which the finding shows as
				// its object name and not in its text.
				KOR::KOR_Message((file.isDirectory()
									  ? HyrMaterialCheckTexts::tr("Material file '%1' of material '%2' is a folder, not a file.")
									  : HyrMaterialCheckTexts::tr("Material file '%1' of material '%2' does not exist."))
									 .arg(path, name).toStdString(), KOR::MSG_ERROR, "[HyrProjectCheck::checkMaterials]", -1);
				object.m_severity = M::SV_ERROR;
				M message;
				message.m_severity = M::SV_ERROR;
				message.m_id = QStringLiteral("Material.FileUnreadable");
				// a folder of the name is named as the solver names it
				message.m_text = file.isDirectory()
								 ? HyrMaterialCheckTexts::tr("Error: material file '%1' is a folder, not a file.").arg(path)
								 : HyrMaterialCheckTexts::tr("Error: material file is missing: '%1'.").arg(path);
				message.m_explanations.push_back({ E::EK_RECOMMENDATION,
					HyrMaterialCheckTexts::tr("Put the material file back in its place, or give the material another file.") });
				object.m_messages.push_back(message);
				result.push_back(object);
				continue;
			}
			MM::Material material;
			material.read(file);
			std::vector<MM::ErrorOrWarning> results = HYGRION::checkMaterialForProject(material, init, thermalOnly);

			// the built-in database's materials are curated: their warnings would only be noise
			const std::string stored = ref.m_filename.str();
			// The comparison takes the slash with it, so a placeholder whose name merely starts
			// alike does not match. Only plain warnings are removed; potential errors and errors
			// of built-in materials stay.
			if (stored == databasePlaceholder || stored.compare(0, databasePlaceholder.size() + 1, databasePlaceholder + "/") == 0)
				results.erase(std::remove_if(results.begin(), results.end(), [](const MM::ErrorOrWarning & r) {
								  return HYGRION::materialCheckSeverity(r) == M::SV_WARNING;
							  }), results.end());

			const bool needsGravity = moisture
									  && (material.m_identification.m_flags & MM::MaterialIdentification::LIQUID_TRANSPORT_REQUIRES_GRAVITY) != 0;
			// Gravity needs both a transport in y and the buoyancy flag; if either is missing, the
			// liquid transport is off. With strict checks this finding is not made.
			const bool liquidDisabled = needsGravity && !strict && !(yTransport && buoyancy);
			const int deprecated = material.m_identification.m_useInstead;
			const int highest = HYGRION::maxMaterialCheckSeverity(results);
			// the set-up's warning of a material whose water the moisture tolerance resolves coarsely
			const double absTolMoisture = init.m_solverSettings.m_para[HYGRION::SolverSettings::P_ABS_TOL_MOISTURE].value;
			// A result of 0 stands for "nothing to advise"; a value above 0 is the tolerance that
			// the message recommends. Without a moisture balance the question does not arise.
			const double resolvingTolerance = moisture ? HYGRION_MODEL::Model::moistureCapacityTolerance(material,
																										  absTolMoisture)
													   : 0;
			// Nothing to say about this material, so the object is dropped before it reaches the
			// list.
			if (highest == M::SV_NONE && deprecated == 0 && !liquidDisabled && resolvingTolerance == 0)
				continue;
			// Deprecation, liquid transport and tolerance do not appear in the library's results.
			// If they are the only findings, 'highest' is 0 and the object is raised to a warning.
			object.m_severity = std::max<int>(highest, M::SV_WARNING);

			if (deprecated != 0) {
				M message;
				message.m_severity = M::SV_WARNING;
				message.m_id = QStringLiteral("Material.Deprecated");
				// A positive number is the ID of the successor and is shown; a negative one means
				// the material was withdrawn, and both text and advice change accordingly.
				if (deprecated > 0)
					message.m_text = HyrMaterialCheckTexts::tr("Material '%1' is deprecated and should be replaced by material ID %2.")
										 .arg(name, QString::number(deprecated));
				else
					message.m_text = HyrMaterialCheckTexts::tr("Material '%1' is deprecated and has been removed without replacement.")
										 .arg(name);
				message.m_explanations.push_back({ E::EK_CONSEQUENCE,
					HyrMaterialCheckTexts::tr("The project still uses an outdated material data set.") });
				message.m_explanations.push_back({ E::EK_RECOMMENDATION, deprecated > 0
					? HyrMaterialCheckTexts::tr("Replace the material with the referenced replacement material, or keep it if this is "
												"intentional.")
					: HyrMaterialCheckTexts::tr("Select a current material with equivalent properties, because this material has no "
												"replacement.") });
				object.m_messages.push_back(message);
			}

			for (const MM::ErrorOrWarning & r : results) {
				const int severity = HYGRION::materialCheckSeverity(r);
				// A result without flags is no finding, even when the library returns it in its
				// list.
				if (severity == M::SV_NONE)
					continue;
				M message;
				message.m_severity = severity;
				message.m_id = materialMessageId(r);
				message.m_explanations = materialExplanations(r, material, init);
				// Without a message from the library the text comes from the error type. With one,
				// the finding gets a translated line and the library's sentence becomes the first
				// explanation.
				if (r.m_message.empty()) {
					message.m_text = materialFunctionProblemText(r);
				}
				else {
					// a line in the program's language; the library's English reason below it
					message.m_text = QStringLiteral("%1: %2").arg(severityText(severity), materialFindingText(r));
					message.m_explanations.insert(message.m_explanations.begin(),
												  { E::EK_EXPLANATION, QString::fromUtf8(r.m_message) });
				}
				// a missing parameter is named with its keyword and the file, as the solver's log names it
				const QString parameter = missingParameterKeyword(r);
				// Replaces the general text when the library sent no message of its own; otherwise
				// its reason is already among the explanations.
				if (!parameter.isEmpty() && r.m_message.empty()) {
					const QString path = QDir::toNativeSeparators(QString::fromStdString(file.str()));
					message.m_text = HyrMaterialCheckTexts::tr("%1: parameter %2 is missing in material file '%3'.")
										 .arg(severityText(severity), parameter, path);
					// materialExplanations() may have given advice already; a second
					// recommendation is added only when there is none.
					if (std::none_of(message.m_explanations.begin(), message.m_explanations.end(),
									 [](const E & x) { return x.m_kind == E::EK_RECOMMENDATION; }))
						message.m_explanations.push_back({ E::EK_RECOMMENDATION,
							HyrMaterialCheckTexts::tr("Add the parameter %1 to the material file, or give the material "
													  "another file.").arg(parameter) });
				}
				object.m_messages.push_back(message);
			}

			if (liquidDisabled) {
				M message;
				message.m_severity = M::SV_WARNING;
				message.m_id = QStringLiteral("Material.LiquidTransportDisabled");
				// With the buoyancy flag on, the missing y-direction must be the cause. With it
				// off, the flag is named, even if the y-direction is missing too.
				message.m_text = HyrMaterialCheckTexts::tr("Liquid water transport for material '%1' is disabled because %2.")
									 .arg(name, buoyancy ? HyrMaterialCheckTexts::tr("transport in y-direction is not possible")
														 : HyrMaterialCheckTexts::tr("liquid gravity is disabled"));
				message.m_explanations = {
					{ E::EK_CONDITION, HyrMaterialCheckTexts::tr("The material requires gravity for its liquid water transport model.") },
					{ E::EK_CONSEQUENCE, HyrMaterialCheckTexts::tr("The solver treats this material as water-tight and does not calculate "
																   "liquid water transport for it.") },
					{ E::EK_RECOMMENDATION, HyrMaterialCheckTexts::tr("Enable liquid gravity and use a discretization with transport in "
																	  "y-direction, or use a material model that does not require gravity.") } };
				object.m_messages.push_back(message);
			}

			if (resolvingTolerance > 0) {
				const QString path = QDir::toNativeSeparators(QString::fromStdString(file.str()));
				// The effective water content in m3/m3; multiplied by the density of water below,
				// it gives the kg/m3 that the message shows.
				const double thetaEff = material.m_paraStorage[MM::Material::THETA_EFF].value;
				// numbers with the program's decimal sign, tolerances in the unit of their keyword
				const QtVela::Locale locale;
				M message;
				message.m_severity = M::SV_WARNING;
				message.m_id = QStringLiteral("Material.SmallMoistureCapacity");
				// The placeholders are filled in one call, so a "%1" inside a material's name or
				// path cannot be taken for one of them.
				message.m_text = HyrMaterialCheckTexts::tr("Material '%1' (file '%2') holds only %3 kg/m3 of water at "
														   "THETA_EFF = %4 m3/m3, too little for the moisture tolerance "
														   "AbsTolMoisture = %5 kg.")
									 .arg(name, path, locale.toString(thetaEff * KOR::RHO_W, 'g', 6),
										  locale.toString(thetaEff, 'g', 6), locale.toString(absTolMoisture, 'g', 6));
				message.m_explanations = {
					{ E::EK_CONSEQUENCE, HyrMaterialCheckTexts::tr("The solver resolves the water that the material takes up "
																   "and gives off only coarsely: the moisture balance of the "
																   "construction may be off by percent.") } };
				// where the solver settings show the tolerance and the flag
				const QString tolerancePlace = solverSettingsPlace("HyrSimulationView", "Solver Options",
																	"HyrSimulationSolverOptions", "Absolute tolerances",
																	"Moisture Mass Balance Equation:");
				const QString tolerance = locale.toString(resolvingTolerance, 'g', 6);
				// The settings decide whether the lower tolerance needs the integrator flag as
				// well. In the first case the advice names two settings and where to find them, in
				// the second only the tolerance.
				if (HYGRION_MODEL::Model::moistureAdviceNamesRestart(init.m_solverSettings))
					message.m_explanations.push_back({ E::EK_RECOMMENDATION,
						HyrMaterialCheckTexts::tr("Set the solver parameter AbsTolMoisture (%2) to %1 kg, and switch the "
												  "solver flag EnableAutoIntegratorReinitHeuristic (%3) on: at that "
												  "tolerance the integrator may have to start again where its error "
												  "test fails repeatedly.")
							.arg(tolerance, tolerancePlace,
								 solverSettingsPlace("HyrSimulationView", "Performance Options",
													 "HyrSimulationPerformanceOptions",
													 "Enable integrator stability heuristic", nullptr)) });
				else
					message.m_explanations.push_back({ E::EK_RECOMMENDATION,
						HyrMaterialCheckTexts::tr("Set the solver parameter AbsTolMoisture (%2) to %1 kg.")
							.arg(tolerance, tolerancePlace) });
				object.m_messages.push_back(message);
			}
		}
		catch (KOR::Exception & ex) {
			// The full stack goes to the log, while the finding shows the joined messages.
			ex.writeMsgStackToError();
			object.m_severity = M::SV_ERROR;
			M message;
			message.m_severity = M::SV_ERROR;
			message.m_id = QStringLiteral("Material.FileUnreadable");
			// which of the project's files, as the user reads its path
			message.m_text = HyrMaterialCheckTexts::tr("Error: material file '%1' could not be checked.")
								 .arg(QDir::toNativeSeparators(handler.shownPath(ref.m_filename)));
			// the reader's words, which are the solver's: the FMU export quotes them below the text
			message.m_setupReason = stackText(ex);
			message.m_explanations.push_back({ HyrProjectCheckExplanation::EK_EXPLANATION, message.m_setupReason });
			message.m_explanations.push_back({ E::EK_RECOMMENDATION,
				HyrMaterialCheckTexts::tr("Mend the material file where the explanation says, or give the material another file.") });
			// Replaces the messages instead of adding one: what was collected before the exception
			// is dropped, so the object holds this error alone.
			object.m_messages.assign(1, message);
		}
		result.push_back(object);
	}
	return result;
}


// *** Field conditions ***

namespace {

/*! What the field condition check knows of one readable material. */
struct FieldMaterial {
	unsigned int	m_flags = 0;
	/*! THETA_EFF is set, finite and positive. */
	bool			m_thetaEffValid = false;
};

/*! The centre of element n along widths w: the widths before it and half its own. */
double elementCentre(const std::vector<double> & w, unsigned int n) {
	// For widths of 0.01, 0.02 and 0.04 the centre of element 2 is 0.03 + 0.02 = 0.05. The index
	// must be below the number of widths; the caller tests that first.
	double sum = 0;
	for (unsigned int i = 0; i < n; ++i)
		sum += w[i];
	return sum + 0.5 * w[n];
}

} // namespace


// Reads the materials once, maps them onto the elements and then examines each field condition
// assignment by its type. Each type has its own demands on the elements of its range or on its
// parameters.
std::vector<HyrProjectCheckObject> checkFieldConditions(const HYGRION::Project & project, HyrProjectHandler & handler) {
	using HYGRION::Assignment;
	using HYGRION::FieldCond;
	using M = HyrProjectCheckMessage;
	std::vector<HyrProjectCheckObject> result;
	const HYGRION::Disc & disc = project.m_discretization;
	const GridSize grid(disc);
	if (grid.empty())
		return result;

	// field conditions without assignment are never examined: nothing to read then
	const auto & assignments = project.m_assignments.m_assignmentList;
	// Reading the material files is the slow part, so it is left out when no assignment needs
	// them.
	const bool anyFieldCondition = std::any_of(assignments.begin(), assignments.end(), [](const Assignment & a) {
		return a.m_type == Assignment::ST_FIELDCOND;
	});
	if (!anyFieldCondition)
		return result;

	// the materials by name, a later reference of the same name replacing an earlier one
	const TrialSetupMessages quiet;
	std::vector<FieldMaterial> materials;
	std::map<std::string, int> materialIndex;
	for (const HYGRION::MaterialReference & ref : project.m_materials.m_materialReferences) {
		MM::Material material;
		try {
			material.read(handler.replacePathPlaceholders(ref.m_filename));
		}
		catch (KOR::Exception &) {
			// The material stays out of the index, and its elements then count as elements without
			// a material in the tests below.
			continue;	// the material check reports files that cannot be read
		}
		FieldMaterial fm;
		fm.m_flags = material.m_identification.m_flags;
		const KOR::Parameter & thetaEff = material.m_paraStorage[MM::Material::THETA_EFF];
		// Ground-water flow needs this value. The three conditions are settled here so that the
		// element loop has a single flag to test.
		fm.m_thetaEffValid = !thetaEff.name.empty() && isFinite(thetaEff.value) && thetaEff.value > 0;
		// A second reference of the same name overwrites the entry in place, so the index stored
		// for that name remains right.
		const auto it = materialIndex.find(ref.m_displayName);
		if (it != materialIndex.end())
			materials[static_cast<std::size_t>(it->second)] = fm;
		else {
			// The index is the size before the push, which is the position that the new entry
			// gets.
			materialIndex[ref.m_displayName] = static_cast<int>(materials.size());
			materials.push_back(fm);
		}
	}

	// per element the index of its material, -1 for none
	std::vector<int> elementMaterial(grid.count(), -1);
	for (const Assignment & a : assignments) {
		const HYGRION::Range & r = a.m_range;
		if (a.m_type != Assignment::ST_MATERIAL || a.m_location == Assignment::SL_COORDINATE || !grid.contains(r))
			continue;
		// VOID and names not in the index both end in -1. The value is written in either case, so
		// such an assignment also clears an earlier material.
		const auto it = a.m_referenceName == "VOID" ? materialIndex.end() : materialIndex.find(a.m_referenceName);
		const int value = it == materialIndex.end() ? -1 : it->second;
		for (unsigned int z = r.z1; z <= r.z2; ++z)
			for (unsigned int y = r.y1; y <= r.y2; ++y)
				for (unsigned int x = r.x1; x <= r.x2; ++x)
					elementMaterial[grid.index(x, y, z)] = value;
	}
	// the arrays of the radiation range check, made when the first radiation assignment needs them
	std::vector<bool> assigned;
	std::vector<unsigned int> materialFlags;

	std::map<std::string, int> assignmentCounts;
	std::map<std::string, double> thicknesses;
	// The axes as an array, so that the flow direction can pick the widths by number: 0 for x, 1
	// for y, 2 for z.
	const std::vector<double> * widths[3] = { &disc.m_xSteps.m_data, &disc.m_ySteps.m_data, &disc.m_zSteps.m_data };

	for (const Assignment & a : assignments) {
		const HYGRION::Range & r = a.m_range;
		// Ranges beyond the grid are passed over, because the element arrays have no entry for
		// them; checkAssignmentRanges() reports them.
		if (a.m_type != Assignment::ST_FIELDCOND || a.m_location == Assignment::SL_COORDINATE || !grid.contains(r))
			continue;
		const auto fc = std::find_if(project.m_conditions.m_fcList.begin(), project.m_conditions.m_fcList.end(),
									 [&a](const FieldCond & f) { return f.m_name == a.m_referenceName; });
		// An assignment whose field condition does not exist cannot be judged by type and is
		// skipped.
		if (fc == project.m_conditions.m_fcList.end())
			continue;
		const QString name = QString::fromUtf8(fc->m_name);

		// visits the elements of the range: missing material, and a material 'fails'
		const auto scanRange = [&](auto fails, bool & missing, bool & failed) {
			// Both results start afresh in each call. They are separate flags, so one range can
			// have elements without material and elements with an unsuitable one at the same time.
			missing = false;
			failed = false;
			for (unsigned int z = r.z1; z <= r.z2; ++z)
				for (unsigned int y = r.y1; y <= r.y2; ++y)
					for (unsigned int x = r.x1; x <= r.x2; ++x) {
						const int m = elementMaterial[grid.index(x, y, z)];
						if (m < 0)
							missing = true;
						else if (fails(materials[static_cast<std::size_t>(m)]))
							failed = true;
					}
		};

		switch (fc->m_type) {
			case FieldCond::FC_AIR_CHANGE :
			case FieldCond::FC_WATER_CONVECTION : {
				const bool air = fc->m_type == FieldCond::FC_AIR_CHANGE;
				// The two types differ in the flag they require and in their texts; the scan is
				// the same.
				const unsigned int required = air ? MM::MaterialIdentification::AIR : MM::MaterialIdentification::LIQUID;
				bool missing = false;
				bool wrongType = false;
				// A material without the required flag is the wrong type. The scan hands over only
				// materials that exist, so a missing one is not counted twice.
				scanRange([required](const FieldMaterial & fm) { return (fm.m_flags & required) == 0; }, missing, wrongType);
				const QString kind = air ? HyrMaterialCheckTexts::tr("Air-change") : HyrMaterialCheckTexts::tr("Water-convection");
				if (missing)
					appendFieldConditionMessage(result, name,
						air ? "FieldCondition.AirChangeMaterialMissing" : "FieldCondition.WaterConvectionMaterialMissing",
						HyrMaterialCheckTexts::tr("%1 field condition '%2' affects elements without a material.").arg(kind, name),
						HyrMaterialCheckTexts::tr("The solver cannot apply the field condition model to unassigned elements."),
						HyrMaterialCheckTexts::tr("Assign a valid material to every element in the field condition range."),
						M::SV_WARNING);
				if (wrongType)
					appendFieldConditionMessage(result, name,
						air ? "FieldCondition.AirChangeMaterialNotAir" : "FieldCondition.WaterConvectionMaterialNotLiquid",
						HyrMaterialCheckTexts::tr("%1 field condition '%2' affects elements whose material has the wrong material "
												  "type.").arg(kind, name),
						HyrMaterialCheckTexts::tr("The solver applies the field condition model to a material of the wrong type."),
						HyrMaterialCheckTexts::tr("Use the required material type for every element in the field condition range."),
						M::SV_WARNING);
				break;
			}

			case FieldCond::FC_CONVECTIVE_SOURCE :
			case FieldCond::FC_RAIN_SOURCE : {
				const bool convective = fc->m_type == FieldCond::FC_CONVECTIVE_SOURCE;
				// Equality with 2 reports the case once: at the second assignment, not again at
				// the third. Rain sources are counted as well but cause no finding.
				if (++assignmentCounts[fc->m_name] == 2 && convective)
					appendFieldConditionMessage(result, name, "FieldCondition.ConvectiveSourceMultipleAssignments",
						HyrMaterialCheckTexts::tr("Convective source field condition '%1' is assigned to more than one range.").arg(name),
						HyrMaterialCheckTexts::tr("The solver combines the internal state data of all assignments and cannot evaluate "
												  "the source areas independently."),
						HyrMaterialCheckTexts::tr("Create a separate convective source field condition for each assigned range."),
						M::SV_ERROR);
				const int flowDirection = fc->m_intPara[FieldCond::IP_FLOW_DIRECTION].value;
				// Values outside 0 to 5 name no direction. The break leaves the switch, so the
				// thickness tests are skipped as well.
				if (flowDirection < 0 || flowDirection > 5)
					break;
				// Two directions share an axis: 0 and 1 give x, 2 and 3 give y, 4 and 5 give z.
				const int direction = flowDirection / 2;
				const std::vector<double> & w = *widths[direction];
				const unsigned int first = direction == 0 ? r.x1 : direction == 1 ? r.y1 : r.z1;
				const unsigned int last = direction == 0 ? r.x2 : direction == 1 ? r.y2 : r.z2;
				// Keeps elementCentre() within the widths, which it reads without a test of its
				// own.
				if (first >= w.size() || last >= w.size())
					break;
				// Measured from the centre of the first element to that of the last: three
				// elements of 4 mm have centres at 2 mm and 10 mm, so the thickness is 8 mm. A
				// range of a single element gives 0.
				const double thickness = std::fabs(elementCentre(w, last) - elementCentre(w, first));
				const auto stored = thicknesses.find(fc->m_name);
				// A difference of up to 1e-12 m counts as rounding. After a mismatch the stored
				// value stays, so later ranges are still compared with the first one.
				if (stored != thicknesses.end() && std::fabs(stored->second - thickness) > 1e-12)
					appendFieldConditionMessage(result, name, "FieldCondition.SourceRangeThicknessMismatch",
						HyrMaterialCheckTexts::tr("Field condition '%1' is assigned to ranges with different thicknesses.").arg(name),
						HyrMaterialCheckTexts::tr("The solver cannot use one consistent source thickness for all assignments."),
						HyrMaterialCheckTexts::tr("Use the same thickness for all ranges assigned to this field condition."),
						M::SV_ERROR);
				else
					thicknesses[fc->m_name] = thickness;
				// The limit is 5 mm, as lengths are held in metres. The test is separate from the
				// comparison above, and a range can fail both.
				if (thickness < 0.005)
					appendFieldConditionMessage(result, name, "FieldCondition.SourceRangeTooThin",
						HyrMaterialCheckTexts::tr("The %1 field condition '%2' has a range thickness of less than 5 mm.")
							.arg(convective ? HyrMaterialCheckTexts::tr("convective source") : HyrMaterialCheckTexts::tr("rain source"),
								 name),
						HyrMaterialCheckTexts::tr("Very thin source ranges can cause severe solver problems."),
						HyrMaterialCheckTexts::tr("Increase the range thickness to at least 5 mm; approximately 1 cm is recommended."),
						M::SV_ERROR);
				break;
			}

			case FieldCond::FC_GROUND_WATER_FLOW : {
				bool missing = false;
				bool invalid = false;
				// Water-tight materials are exempt, since they need no effective water content for
				// the flow.
				scanRange([](const FieldMaterial & fm) {
					return (fm.m_flags & MM::MaterialIdentification::WATER_TIGHT) == 0 && !fm.m_thetaEffValid;
				}, missing, invalid);
				if (missing)
					appendFieldConditionMessage(result, name, "FieldCondition.GroundWaterFlowMaterialMissing",
						HyrMaterialCheckTexts::tr("Ground-water-flow field condition '%1' affects elements without a material.").arg(name),
						HyrMaterialCheckTexts::tr("The solver cannot determine the effective water content for the flow calculation."),
						HyrMaterialCheckTexts::tr("Assign a valid material to every element in the field condition range."),
						M::SV_ERROR);
				if (invalid)
					appendFieldConditionMessage(result, name, "FieldCondition.GroundWaterFlowThetaEffInvalid",
						HyrMaterialCheckTexts::tr("Ground-water-flow field condition '%1' uses a material without a valid effective "
												  "water content.").arg(name),
						HyrMaterialCheckTexts::tr("The solver cannot determine the minimum effective water content used for the flow "
												  "source."),
						HyrMaterialCheckTexts::tr("Check ThetaEff in all assigned, non-water-tight materials."),
						M::SV_ERROR);
				break;
			}

			case FieldCond::FC_HEAT_EXCHANGER : {
				const KOR::Parameter & coefficient = fc->m_para[FieldCond::P_HEAT_TRANSFER_COEFFICIENT];
				// A coefficient of 0 is refused along with unset, negative and non-finite ones.
				if (coefficient.name.empty() || !isFinite(coefficient.value) || !(coefficient.value > 0))
					appendFieldConditionMessage(result, name, "FieldCondition.HeatExchangerCoefficientInvalid",
						HyrMaterialCheckTexts::tr("Heat-exchanger field condition '%1' has no valid positive heat-transfer "
												  "coefficient.").arg(name),
						HyrMaterialCheckTexts::tr("The solver cannot calculate a physically meaningful heat-exchanger source."),
						HyrMaterialCheckTexts::tr("Set the heat-transfer coefficient to a finite value greater than zero."),
						M::SV_ERROR);
				break;
			}

			case FieldCond::FC_LONG_WAVE_RADIATION : {
				// An error of its own; the x and y directions are still examined afterwards if
				// they are switched on.
				if (fc->m_flag[FieldCond::F_LONG_WAVE_RADIATION_Z].isEnabled())
					appendFieldConditionMessage(result, name, "FieldCondition.LongWaveRadiationZUnsupported",
						HyrMaterialCheckTexts::tr("Field condition '%1' uses longwave radiation in the Z-direction, which is not "
												  "supported.").arg(name),
						HyrMaterialCheckTexts::tr("The solver aborts while preparing the field condition."),
						HyrMaterialCheckTexts::tr("Disable the Z-direction for this field condition and use X- or Y-direction "
												  "radiation exchange."),
						M::SV_ERROR);
				// An empty array serves as the sign that it has not been filled yet. That works
				// because the grid has at least one element here.
				if (assigned.empty()) {
					assigned.resize(elementMaterial.size());
					materialFlags.resize(elementMaterial.size());
					for (std::size_t i = 0; i < elementMaterial.size(); ++i) {
						const int m = elementMaterial[i];
						assigned[i] = m >= 0;
						// Elements without material get no flags; 'assigned' tells them apart from
						// a material that has none.
						materialFlags[i] = m >= 0 ? materials[static_cast<std::size_t>(m)].m_flags : 0u;
					}
				}
				// A direction that is switched off returns at once, so both calls can be made
				// without a test here.
				checkLongWaveRadiationRange(fc->m_flag[FieldCond::F_LONG_WAVE_RADIATION_X].isEnabled(), RD_X, r, grid.nx, grid.ny,
											assigned, materialFlags, name, result);
				checkLongWaveRadiationRange(fc->m_flag[FieldCond::F_LONG_WAVE_RADIATION_Y].isEnabled(), RD_Y, r, grid.nx, grid.ny,
											assigned, materialFlags, name, result);
				break;
			}

			default :	// energy, water and VOC sources and volume absorption take any material
				break;
		}
	}
	return result;
}


// *** Climate data container, custom location, requirements and data files ***

namespace {

/*! The container of the project, resolved; invalid when none is named or its placeholders
	cannot be resolved (that container cannot be found either).
*/
KOR::Path resolvedContainer(const HYGRION::Project & project, HyrProjectHandler & handler) {
	const KOR::Path & stored = project.m_init.m_climateDataFilePath;
	// No container named and a container that cannot be resolved both give an invalid path; a
	// caller that has to tell them apart looks at the stored path.
	if (!stored.isValid())
		return KOR::Path();
	try {
		return handler.replacePathPlaceholders(stored);
	}
	catch (KOR::Exception &) {
		// The exception is turned into an invalid path, so callers have one case to test instead
		// of two.
		return KOR::Path();
	}
}

/*! Reads the whole container; false when the file is missing or cannot be read (the
	container check reports both).
*/
bool readContainer(const KOR::Path & resolved, MTEO::ClimateDataLoader & loader) {
	// Returns false without a finding or a log entry, so a caller can simply stop its own test.
	if (!resolved.isValid() || !resolved.isFile())
		return false;
	try {
		loader.readClimateData(resolved, false);
	}
	catch (KOR::Exception &) {
		return false;
	}
	return true;
}

/*! A longitude or latitude in degrees with three decimals, in the user's number format. */
QString degrees(double value) {
	return QLocale().toString(value, 'f', 3);
}

/*! A time zone as the climate views write it ("UTC +1", "UTC +5,5" in German). */
QString hours(double value) {
	return HyrClimateFileInfo::timeZoneText(value);
}

/*! True when the two values are no more than 0.01 apart; false when either is not a number. */
bool within(double a, double b) {
	// Written as two comparisons so that NaN on either side gives false. 13.405 and 13.41 are
	// close enough; 13.40 and 13.42 are not.
	return a <= b + 0.01 && b <= a + 0.01;
}

} // namespace


std::vector<HyrProjectCheckObject> checkClimateContainer(const HYGRION::Project & project, HyrProjectHandler & handler) {
	using M = HyrProjectCheckMessage;
	std::vector<HyrProjectCheckObject> result;
	const KOR::Path & stored = project.m_init.m_climateDataFilePath;
	if (!stored.isValid())
		return result;
	const KOR::Path resolved = resolvedContainer(project, handler);
	// If the path cannot be resolved, the message shows the stored form with its placeholder, so
	// the user still sees which entry is meant.
	const QString path = QString::fromStdString(resolved.isValid() ? resolved.str() : stored.str());
	const QString consequence = HyrMaterialCheckTexts::tr("The solver cannot initialize the location climate data.");
	const QString recommendation = HyrMaterialCheckTexts::tr("Check the path and replace the container with a supported, "
															 "readable climate file.");
	// The object carries the stored form in each case, and the message carries the resolved one
	// where it exists.
	const QString objectName = QString::fromStdString(stored.str());
	// Tested before reading, because a missing file deserves another id and text than one with
	// unreadable content.
	if (!resolved.isValid() || !resolved.isFile()) {
		appendObject(result, HyrProjectCheckObject::OC_CLIMATE_DATA, objectName, M::SV_ERROR, "ClimateData.ContainerMissing",
					 HyrMaterialCheckTexts::tr("Climate data container '%1' does not exist or is not a file.").arg(path),
					 consequence, recommendation);
		return result;
	}
	try {
		// The loader exists for this trial alone; its data is dropped, and what counts is whether
		// reading throws.
		MTEO::ClimateDataLoader loader;
		loader.readClimateData(resolved, false);
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		appendObject(result, HyrProjectCheckObject::OC_CLIMATE_DATA, objectName, M::SV_ERROR, "ClimateData.ContainerInvalid",
					 HyrMaterialCheckTexts::tr("Climate data container '%1' could not be read.").arg(path),
					 consequence, recommendation);
	}
	return result;
}


// Runs in two stages. It first looks for missing values and values out of range; if there are
// none, it compares the location with that of the container.
std::vector<HyrProjectCheckObject> checkCustomLocation(const HYGRION::Project & project, HyrProjectHandler & handler) {
	using HYGRION::Init;
	using M = HyrProjectCheckMessage;
	using E = HyrProjectCheckExplanation;
	std::vector<HyrProjectCheckObject> result;
	const Init & init = project.m_init;
	// Without a container or with the switch off the custom values are not used, so they are not
	// judged.
	if (!init.m_climateDataFilePath.isValid() || !init.m_flag[Init::SF_USE_CUSTOM_LOCATION].isEnabled())
		return result;

	const KOR::Parameter & longitude = init.m_para[Init::SP_LONGITUDE];
	const KOR::Parameter & latitude = init.m_para[Init::SP_LATITUDE];
	const KOR::IntPara & timeZone = init.m_intPara[Init::SIP_TIME_ZONE];
	// the parameters hold degrees in radians
	const double lon = longitude.value / KOR::DEG2RAD;
	// An angle stored as 0.7854 rad comes out as 45 degrees. The limits and the texts below work
	// in degrees.
	const double lat = latitude.value / KOR::DEG2RAD;

	HyrProjectCheckObject object;
	object.m_category = HyrProjectCheckObject::OC_CLIMATE_DATA;
	object.m_name = HyrMaterialCheckTexts::tr("Custom location");
	// Starts as a warning; addMessage() raises the object to an error as soon as a missing value
	// is added.
	object.m_severity = M::SV_WARNING;
	const auto addMissing = [&object](const char * id, const QString & text) {
		addMessage(object, M::SV_ERROR, id, text,
				   HyrMaterialCheckTexts::tr("The solver cannot initialize the custom climate location."), E::EK_CONSEQUENCE);
		// addMessage() takes one explanation, so the recommendation is attached afterwards to the
		// message that it has just put at the end.
		object.m_messages.back().m_explanations.push_back(
			{ E::EK_RECOMMENDATION, HyrMaterialCheckTexts::tr("Enter the missing location value and run the project check again.") });
	};
	const auto addOutOfRange = [&object](const char * id, const QString & text, const QString & current,
										  const QString & recommendation) {
		// A warning, with the present value as the condition line, whereas a missing value is an
		// error with a consequence.
		addMessage(object, M::SV_WARNING, id, text, current, E::EK_CONDITION);
		object.m_messages.back().m_explanations.push_back({ E::EK_RECOMMENDATION, recommendation });
	};

	if (longitude.name.empty())
		addMissing("ClimateData.CustomLocationLongitudeMissing", HyrMaterialCheckTexts::tr("Custom location is missing the longitude."));
	if (latitude.name.empty())
		addMissing("ClimateData.CustomLocationLatitudeMissing", HyrMaterialCheckTexts::tr("Custom location is missing the latitude."));
	if (timeZone.name.empty())
		addMissing("ClimateData.CustomLocationTimeZoneMissing", HyrMaterialCheckTexts::tr("Custom location is missing the time zone."));
	// The name is tested first, so a missing longitude is reported as missing and not also as out
	// of range.
	if (!longitude.name.empty() && (!isFinite(lon) || lon < -180 || lon > 180))
		addOutOfRange("ClimateData.CustomLocationLongitudeOutOfRange",
					  HyrMaterialCheckTexts::tr("The custom location longitude must be between -180° and 180°."),
					  HyrMaterialCheckTexts::tr("Current longitude: %1°.").arg(degrees(lon)),
					  HyrMaterialCheckTexts::tr("Enter a longitude between -180° and 180°."));
	if (!latitude.name.empty() && (!isFinite(lat) || lat < -90 || lat > 90))
		addOutOfRange("ClimateData.CustomLocationLatitudeOutOfRange",
					  HyrMaterialCheckTexts::tr("The custom location latitude must be between -90° and 90°."),
					  HyrMaterialCheckTexts::tr("Current latitude: %1°.").arg(degrees(lat)),
					  HyrMaterialCheckTexts::tr("Enter a latitude between -90° and 90°."));
	if (!timeZone.name.empty() && (timeZone.value < -12 || timeZone.value > 12))
		addOutOfRange("ClimateData.CustomLocationTimeZoneOutOfRange",
					  HyrMaterialCheckTexts::tr("The custom location time zone must be between UTC-12 and UTC+12."),
					  HyrMaterialCheckTexts::tr("Current time zone: %1.").arg(hours(timeZone.value)),
					  HyrMaterialCheckTexts::tr("Enter a time zone between UTC-12 and UTC+12."));
	// The comparison with the container needs three usable values, so the function ends here when
	// one of them was faulted.
	if (!object.m_messages.empty()) {
		result.push_back(object);
		return result;
	}

	MTEO::ClimateDataLoader loader;
	// checkClimateContainer() reports a container that is missing or cannot be read; without its
	// data there is nothing to compare.
	if (!readContainer(resolvedContainer(project, handler), loader))
		return result;
	// The coordinates may differ by 0.01 degrees, which covers rounded input, while the time zone
	// must agree exactly.
	if (within(lon, loader.m_longitude) && within(lat, loader.m_latitude) && timeZone.value == loader.m_timeZone)
		return result;
	M message;
	message.m_severity = M::SV_WARNING;
	message.m_id = QStringLiteral("ClimateData.CustomLocationDiffersFromContainer");
	message.m_text = HyrMaterialCheckTexts::tr("Custom location differs from the location in the climate data container.");
	message.m_explanations = {
		{ E::EK_CONDITION, HyrMaterialCheckTexts::tr("Custom location: longitude %1°, latitude %2°, time zone %3; container: "
													 "longitude %4°, latitude %5°, time zone %6.")
							   .arg(degrees(lon), degrees(lat), hours(timeZone.value), degrees(loader.m_longitude),
									degrees(loader.m_latitude), hours(loader.m_timeZone)) },
		{ E::EK_CONSEQUENCE, HyrMaterialCheckTexts::tr("Solar radiation and time-dependent climate data can become inconsistent.") },
		{ E::EK_RECOMMENDATION, HyrMaterialCheckTexts::tr("Use the location from the climate data container or select a matching "
														  "container.") } };
	object.m_messages.push_back(message);
	result.push_back(object);
	return result;
}


std::vector<HyrProjectCheckObject> checkExternalClimateConditions(const HYGRION::Project & project) {
	std::vector<HyrProjectCheckObject> result;
	for (const HYGRION::ClimateCond & cc : project.m_conditions.m_ccList) {
		if (cc.m_kind != HYGRION::ClimateCond::CK_EXTERNAL)
			continue;
		// Without a constant value two programs behave differently: the solver needs it, while an
		// exported FMU has a default start. The finding therefore concerns the solver run alone.
		if (cc.m_para[HYGRION::ClimateCond::P_CONSTANT_VALUE].name.empty()) {
			// the solver's own refusal of it
			QString refusal;
			try {
				// prepareCalculation() works on the condition itself, so it gets a copy and the
				// project stays unchanged.
				HYGRION::ClimateCond prepared = cc;
				prepared.prepareCalculation();
				// Reached when the preparation went through without an exception; the condition is
				// then no problem, and the next one is examined.
				continue;
			}
			catch (KOR::Exception & ex) {
				refusal = stackText(ex);
			}
			// Stays 0 if the start value cannot be determined; the message needs a number in
			// either case.
			double start = 0;
			try {
				start = HYGRION::externalInputStartValue(cc);
			}
			catch (KOR::Exception &) {
				// not for a condition without a constant
			}
			appendObject(result, HyrProjectCheckObject::OC_CLIMATE_DATA, QString::fromUtf8(cc.m_name),
						 HyrProjectCheckMessage::SV_ERROR, "ClimateData.ExternalConstantValueMissing", refusal,
						 HyrMaterialCheckTexts::tr("HygrionSolver and HygrionSolverUI refuse the project: they take the "
												   "constant value as the condition's value. An exported FMU starts the "
												   "condition's input at %1 %2, so the FMU export takes the project.")
							 .arg(QLocale().toString(start, 'g', 6), QString::fromStdString(HYGRION::externalInputUnit(cc.m_type))),
						 HyrMaterialCheckTexts::tr("Give the climate condition a constant value to run the project in the "
												   "solver; an FMU needs none."));
			// Set after the object has been appended. It makes errorTexts() and errorsHaveAdvice()
			// pass over this error.
			result.back().m_messages.back().m_solverRunOnly = true;
			continue;
		}
		// From here on a constant value is present, and the library judges whether it can serve as
		// a start value; an empty text means yes.
		const std::string problem = HYGRION::externalInputStartValueProblem(cc);
		if (problem.empty())
			continue;
		// a value that is no number at all in the user's language
		QString text = QString::fromUtf8(problem);
		const double value = cc.m_para[HYGRION::ClimateCond::P_CONSTANT_VALUE].value;
		// The library's text stands for values out of range. NaN and infinity get a translated
		// sentence, as they are no numbers that a range could explain.
		if (std::isnan(value))
			text = HyrMaterialCheckTexts::tr("The constant value of the External climate condition '%1' is not a number.")
					   .arg(QString::fromUtf8(cc.m_name));
		else if (std::isinf(value))
			text = HyrMaterialCheckTexts::tr("The constant value of the External climate condition '%1' is infinite.")
					   .arg(QString::fromUtf8(cc.m_name));
		appendObject(result, HyrProjectCheckObject::OC_CLIMATE_DATA, QString::fromUtf8(cc.m_name),
					 HyrProjectCheckMessage::SV_ERROR, "ClimateData.ExternalConstantValueInvalid", text,
					 HyrMaterialCheckTexts::tr("The solver refuses the project: it takes the constant value as the "
											   "condition's value. In an exported FMU it is the start value of the "
											   "condition's input, which no importing tool could set: the FMU export "
											   "refuses the project."),
					 HyrMaterialCheckTexts::tr("Give the climate condition a constant value within the range, or none "
											   "(an FMU's input then starts at its default value, and the solver "
											   "refuses the project)."));
	}
	return result;
}


// Finds out which interfaces and boundary conditions need weather data, and whether the container
// provides it. The first part handles a project without a container, the second one missing
// columns in the container.
std::vector<HyrProjectCheckObject> checkClimateDataRequirements(const HYGRION::Project & project, HyrProjectHandler & handler) {
	using HYGRION::BoundaryCond;
	using HYGRION::ClimateCond;
	using HYGRION::Interface;
	using Loader = MTEO::ClimateDataLoader;
	std::vector<HyrProjectCheckObject> result;
	const HYGRION::Conditions & conditions = project.m_conditions;

	const bool container = project.m_init.m_climateDataFilePath.isValid();
	Loader loader;
	// An unreadable container is the business of checkClimateContainer(). Going on would report
	// every quantity as missing, although the cause is the file.
	if (container && !readContainer(resolvedContainer(project, handler), loader))
		return result;

	// the boundary conditions that act on each interface: named ones of a detailed interface,
	// generated ones of an engineering interface (whose climate model may need the container too)
	struct Examined {
		// Points into the project's own list, which stays unchanged and alive during the check.
		const Interface *					m_interface = nullptr;
		std::vector<BoundaryCond>			m_conditions;
		bool								m_needsContainer = false;
	};
	std::vector<Examined> examined;
	for (const Interface & itf : conditions.m_interfaceList) {
		Examined e;
		e.m_interface = &itf;
		if (itf.m_type == Interface::IT_DETAILED) {
			for (const std::string & bcName : itf.m_bcReferences) {
				// A name without a condition is passed over, since
				// checkBoundaryConditionClimateReferences() reports it.
				const auto bc = std::find_if(conditions.m_bcList.begin(), conditions.m_bcList.end(),
											 [&bcName](const BoundaryCond & b) { return b.m_name == bcName; });
				if (bc != conditions.m_bcList.end())
					e.m_conditions.push_back(*bc);
			}
		}
		else if (itf.m_type == Interface::IT_ENGINEERING_INDOOR || itf.m_type == Interface::IT_ENGINEERING_OUTDOOR
				 || itf.m_type == Interface::IT_GROUND_CONTACT)
		{
			Interface detailed;
			std::vector<ClimateCond> generatedCCs;
			try {
				// Fills the conditions of this entry with the generated ones. If the conversion
				// throws, the continue below skips the entry and it is not added to the list.
				itf.convertToDetailed(detailed, e.m_conditions, generatedCCs);
			}
			catch (KOR::Exception &) {
				continue;	// an interface that cannot be converted is reported by the module check
			}
			const HYGRION::InterfaceModelBase * model = detailed.interfaceModel();
			// The model and its climate part may each be absent, so both are tested before the
			// question whether the climate is complete.
			const bool incompleteClimate = model != nullptr && model->climateModel() && !model->climateModel()->isComplete();
			bool readsLocation = false;
			for (const BoundaryCond & bc : e.m_conditions)
				for (int q = 0; q < ClimateCond::NUM_CC && !readsLocation; ++q) {
					const std::string location = ClimateCond::locationClimateName(static_cast<ClimateCond::condition_t>(q));
					// True when a generated condition refers to the reserved name of a quantity
					// that the location's climate provides. The flag is in the loop's condition,
					// so the search ends at the first hit.
					readsLocation = !location.empty() && bc.m_ccReferences[q] == location;
				}
			// Set for engineering interfaces alone; a detailed interface keeps false, and its
			// boundary conditions are examined by themselves.
			e.m_needsContainer = incompleteClimate || readsLocation;
		}
		examined.push_back(std::move(e));
	}

	if (!container) {
		for (const Examined & e : examined) {
			if (!e.m_needsContainer)
				continue;
			const QString name = QString::fromUtf8(e.m_interface->m_name);
			appendObject(result, HyrProjectCheckObject::OC_INTERFACES, name, HyrProjectCheckMessage::SV_ERROR,
						 "ClimateData.InterfaceRequiresClimateData",
						 HyrMaterialCheckTexts::tr("Interface '%1' requires a climate data container.").arg(name),
						 HyrMaterialCheckTexts::tr("The solver cannot generate the required outdoor climate data."),
						 HyrMaterialCheckTexts::tr("Select a climate data container for the project or choose an interface type that "
												   "does not require weather data."));
		}
		for (const BoundaryCond & bc : conditions.m_bcList) {
			// Solar radiation is calculated from the location's data unless the flux is imposed
			// directly.
			if (bc.m_type != BoundaryCond::BC_SHORT_WAVE_RADIATION || bc.m_kind == BoundaryCond::BK_IMPOSEDFLUX)
				continue;
			appendBoundaryConditionMessage(result, QString::fromUtf8(bc.m_name), "ClimateData.BoundaryConditionRequiresClimateData",
				HyrMaterialCheckTexts::tr("Boundary condition '%1' requires a climate data container.").arg(QString::fromUtf8(bc.m_name)),
				HyrMaterialCheckTexts::tr("The solver cannot provide the required solar radiation data."),
				HyrMaterialCheckTexts::tr("Select a climate data container or use an imposed solar-radiation flux."));
		}
	}

	// A check value of 0 means that the column is there and valid. Without a container the three
	// flags are false, as there is no data then either.
	const bool windDirection = container && loader.m_checkBits[Loader::WindDirection] == 0;
	const bool counterRadiation = container && loader.m_checkBits[Loader::LWRadiationSkyEmission] == 0;
	const bool rain = container && loader.m_checkBits[Loader::RainFluxHorizontal] == 0;
	const std::string windName = ClimateCond::locationClimateName(ClimateCond::CC_WIND_DIRECTION);
	const std::string rainName = ClimateCond::locationClimateName(ClimateCond::CC_RAIN_FLUX_HORIZONTAL);
	const std::string skyName = ClimateCond::locationClimateName(ClimateCond::CC_LW_RADIATION_SKY_EMISSION);
	for (const Examined & e : examined) {
		const std::string & itfName = e.m_interface->m_name;
		for (const BoundaryCond & bc : e.m_conditions) {
			// Joins interface and condition, such as "Outside:Rain", because generated conditions
			// of several interfaces may share a name. A condition used by two interfaces is
			// reported for each.
			const QString name = QString::fromUtf8(itfName.empty() ? bc.m_name : itfName + ":" + bc.m_name);
			const bool drivingRain = bc.m_type == BoundaryCond::BC_WIND_DRIVEN_RAIN
									 && (bc.m_kind == BoundaryCond::BK_STANDARDRAINMODEL || bc.m_kind == BoundaryCond::BK_ASHRAE160RAINMODEL);
			// The data is missed only when the condition reads it from the container; with a wind
			// direction of the user's own the name differs and nothing is reported.
			if (drivingRain && !windDirection && bc.m_ccReferences[ClimateCond::CC_WIND_DIRECTION] == windName)
				appendBoundaryConditionMessage(result, name, "ClimateData.WindDirectionMissingForDrivingRain",
					HyrMaterialCheckTexts::tr("Driving rain boundary condition '%1' requires wind direction data.").arg(name),
					HyrMaterialCheckTexts::tr("The solver cannot calculate driving rain without valid wind direction data."),
					HyrMaterialCheckTexts::tr("Select a climate data container with valid wind direction data or assign a "
											  "user-defined wind direction condition."));
			// the rain model raises the rain to a power: the missing-value marker would end the run
			if (drivingRain && !rain && bc.m_ccReferences[ClimateCond::CC_RAIN_FLUX_HORIZONTAL] == rainName)
				appendBoundaryConditionMessage(result, name, "ClimateData.RainMissingForDrivingRain",
					HyrMaterialCheckTexts::tr("Driving rain boundary condition '%1' requires rain data.").arg(name),
					HyrMaterialCheckTexts::tr("The solver cannot calculate driving rain without valid rain data."),
					HyrMaterialCheckTexts::tr("Select a climate data container with valid rain data or assign a user-defined "
											  "rain condition."));
			// Applies to the kind of longwave exchange that is made up of components, which needs
			// the radiation from the sky.
			if (bc.m_type == BoundaryCond::BC_LONG_WAVE_RADIATION && bc.m_kind == BoundaryCond::BK_LONGWAVECOMPONENTS
				&& !counterRadiation && bc.m_ccReferences[ClimateCond::CC_LW_RADIATION_SKY_EMISSION] == skyName)
				appendBoundaryConditionMessage(result, name, "ClimateData.LongWaveRadiationMissingForBoundaryCondition",
					HyrMaterialCheckTexts::tr("Longwave radiation boundary condition '%1' requires counter-radiation data.").arg(name),
					HyrMaterialCheckTexts::tr("The solver cannot calculate longwave radiation without valid counter-radiation data."),
					HyrMaterialCheckTexts::tr("Select a climate data container with valid longwave counter-radiation data or "
											  "assign a user-defined sky-emission condition."));
		}
	}
	return result;
}


// Reads each tabulated condition's file as the solver would and then tries the data in a copy of
// the condition. Each fault ends the examination of its condition, so an object in this list has
// one message.
std::vector<HyrProjectCheckObject> checkClimateConditionFiles(const HYGRION::Project & project, HyrProjectHandler & handler) {
	using HYGRION::ClimateCond;
	using Loader = MTEO::ClimateDataLoader;
	using M = HyrProjectCheckMessage;
	using E = HyrProjectCheckExplanation;
	std::vector<HyrProjectCheckObject> result;
	const KOR::IntPara & startYear = project.m_init.m_intPara[HYGRION::Init::SIP_START_YEAR];
	// A project without a start year takes 2000 as the reference for the time points.
	const int year = startYear.name.empty() ? 2000 : startYear.value;

	for (const ClimateCond & cc : project.m_conditions.m_ccList) {
		if (cc.m_kind != ClimateCond::CK_TABULATED_DATA)
			continue;
		const QString name = QString::fromUtf8(cc.m_name);
		HyrProjectCheckObject object;
		object.m_category = HyrProjectCheckObject::OC_CLIMATE_DATA;
		object.m_name = name;
		// The object is prepared once for the branches below and enters the list only where one of
		// them has a finding.
		object.m_severity = M::SV_WARNING;
		const QString notRead = HyrMaterialCheckTexts::tr("Climate data file for '%1' could not be read.").arg(name);
		// the reader's words for a file the solver cannot take, which the FMU export quotes below
		// the text (also where no refusal of the set-up restates them), and the advice
		const auto mendFile = [](HyrProjectCheckObject & o) {
			// Takes the last explanation as the reader's words, so it has to be called straight
			// after the addMessage() that put them there and before further lines are added.
			o.m_messages.back().m_setupReason = o.m_messages.back().m_explanations.back().m_text;
			o.m_messages.back().m_explanations.push_back({ E::EK_RECOMMENDATION,
				HyrMaterialCheckTexts::tr("Mend the climate data file where the explanation says, or give the condition "
										  "another file.") });
		};
		const std::string expected = HYGRION::KeywordList::Keyword("ClimateCond::condition_t", cc.m_type);
		const std::string expectedUnit = HYGRION::KeywordList::Unit("ClimateCond::condition_t", cc.m_type);

		// Tested first, because an empty name has no extension and would otherwise be reported as
		// an unsupported format.
		if (cc.m_filename.str().empty()) {
			addMessage(object, M::SV_ERROR, "ClimateData.CustomFileMissing",
					   HyrMaterialCheckTexts::tr("Climate condition '%1' has no data file.").arg(name),
					   HyrMaterialCheckTexts::tr("A tabulated climate condition cannot be initialized without a data file."),
					   E::EK_CONSEQUENCE);
			object.m_messages.back().m_explanations.push_back({ E::EK_RECOMMENDATION,
				HyrMaterialCheckTexts::tr("Give the climate condition its data file.") });
			result.push_back(object);
			continue;
		}

		std::vector<double> timePoints;
		std::vector<double> values;
		std::string quantity;
		KOR::Unit unit;
		bool ownQuantity = false;
		try {
			KOR::Path dataFile;
			int column = 1;
			// Splits a number off the file name: the column of a table with several. Without one
			// the start value 1 remains.
			KOR::extract_number_suffix(cc.m_filename, dataFile, column);
			column = std::max(column, 1);
			// The placeholders are resolved after the column has been split off, so the path names
			// a file that can be tested.
			const KOR::Path resolved = handler.replacePathPlaceholders(dataFile);
			// a folder or a device named as the file: the solver's words, before any reader's
			if (resolved.exists())
				KOR::check_input_file(resolved, KOR::MAX_CLIMATE_FILE_BYTES, "Climate data file",
									  "[HyrProjectCheck::checkClimateConditionFiles]");
			// Lower case makes "DATA.CSV" and "data.csv" equal for the comparisons below.
			const std::string extension = KOR::tolower_string(resolved.extension());
			// These formats state their quantity themselves, so it can be compared with the
			// expected one later. A table takes the quantity of the condition.
			ownQuantity = extension == "ccd" || extension == "h6o" || extension == "h6b";
			Loader::ReadFunctionReturnValues code = Loader::RF_OK;
			std::string errmsg;
			if (extension == "ccd") {
				std::string comment;
				// the values must be possible for the condition's quantity, as in the solver
				code = Loader::readCCDFile(resolved, timePoints, values, comment, quantity, unit, errmsg, expected.c_str(),
										   expectedUnit.c_str());
			}
			else if (extension == "csv" || extension == "tsv") {
				// The reader expects the column behind the path, so it is joined on again: column
				// 3 gives "data.csv?3".
				const KOR::Path withColumn(resolved.str() + "?" + std::to_string(column));
				code = Loader::readCSVFile(withColumn, timePoints, values, quantity, unit, errmsg, expected.c_str(),
										   expectedUnit.c_str());
			}
			else if (extension == "h6o" || extension == "h6b") {
				RESFILE::ResFile output;
				output.read(resolved, false, nullptr);
				timePoints = output.m_timepoints;
				values = output.dataVector();
				// the keyword names the quantity as conditions do; older files carry the description only
				quantity = output.m_quantityKeyword.empty() ? output.m_quantity : output.m_quantityKeyword;
				unit = KOR::Unit(output.m_valueUnit);
				// This format is read without telling the reader what is expected, so unit and
				// quantity are compared here; the other readers get both as arguments.
				const std::string mismatch = MTEO::unitMismatch(expected, unit.name(), KOR::Unit(expectedUnit));
				if (!mismatch.empty()) {
					addMessage(object, M::SV_ERROR, "ClimateData.CustomFileInvalid", notRead,
							   QString::fromStdString(KOR::FormatString("Climate data file '%1': %2.").arg(resolved)
													  .arg(mismatch).str()), E::EK_CONDITION);
					mendFile(object);
					result.push_back(object);
					continue;
				}
			}
			else {
				addMessage(object, M::SV_ERROR, "ClimateData.CustomFileUnsupportedFormat",
						   HyrMaterialCheckTexts::tr("Climate condition '%1' uses an unsupported data file format.").arg(name),
						   HyrMaterialCheckTexts::tr("Supported formats are ccd, csv, tsv, h6o and h6b."), E::EK_RECOMMENDATION);
				result.push_back(object);
				continue;
			}
			// The table readers report their failure as a code with a text, not always as an
			// exception; both ways lead to the same id.
			if (code != Loader::RF_OK) {
				addMessage(object, M::SV_ERROR, "ClimateData.CustomFileInvalid", notRead,
						   QString::fromStdString(Loader::composeErrorText(code, resolved, errmsg)), E::EK_CONDITION);
				mendFile(object);
				result.push_back(object);
				continue;
			}
		}
		catch (KOR::Exception & ex) {
			addMessage(object, M::SV_ERROR, "ClimateData.CustomFileInvalid", notRead, QString::fromUtf8(ex.what()),
					   E::EK_CONDITION);
			mendFile(object);
			result.push_back(object);
			continue;
		}

		try {
			// A copy, because the condition belongs to the constant project and setData() fills
			// it.
			ClimateCond copy(cc);
			// Hands over the file's own quantity where the format has one, otherwise the expected
			// name, so a table is not refused for a quantity it does not state.
			copy.setData(year, timePoints, values, ownQuantity ? quantity : expected, unit);
			copy.prepareCalculation();
		}
		catch (KOR::Exception & ex) {
			addMessage(object, M::SV_ERROR, "ClimateData.CustomFileInvalid",
					   HyrMaterialCheckTexts::tr("Climate data file for '%1' contains invalid data.").arg(name),
					   QString::fromUtf8(ex.what()), E::EK_CONDITION);
			object.m_messages.back().m_setupReason = QString::fromUtf8(ex.what());
			result.push_back(object);
			continue;
		}
		// The data could be used, so a differing quantity is a warning and not an error. Tables
		// are exempt, as their quantity was not read from the file.
		if (ownQuantity && quantity != expected) {
			addMessage(object, M::SV_WARNING, "ClimateData.CustomFileQuantityMismatch",
					   HyrMaterialCheckTexts::tr("Climate data file for '%1' contains a different quantity.").arg(name),
					   HyrMaterialCheckTexts::tr("File quantity: '%1'; expected quantity: '%2'.")
						   .arg(QString::fromUtf8(quantity), QString::fromUtf8(expected)), E::EK_CONDITION);
			result.push_back(object);
		}
	}
	return result;
}


// *** Building findings ***

QString solverMessageLine(const QString & message) {
	// the heads of the set-up's steps that name no reason of their own
	static const char * const STEP_HEADS[] = { "Error during cleaning Hygrion project structure." };
	// Splits the message, trims the lines and drops those that held nothing but blanks, so the
	// join below leaves no double spaces.
	QStringList lines = message.split('\n', Qt::SkipEmptyParts);
	for (QString & line : lines)
		line = line.trimmed();
	lines.removeAll(QString());
	// A head that merely names a step goes behind the reason: "Error during cleaning Hygrion
	// project structure." followed by "Name missing" becomes "Name missing Error during cleaning
	// Hygrion project structure." A head that stands alone remains, since there is no reason to
	// put in front.
	if (lines.size() > 1
		&& std::any_of(std::begin(STEP_HEADS), std::end(STEP_HEADS), [&lines](const char * head) {
			   return lines.front() == QLatin1String(head);
		   }))
		lines.move(0, lines.size() - 1);
	return lines.join(' ');
}


QString severityText(int severity) {
	// Every value that is neither an error nor a potential error is named a warning, so callers
	// pass in only severities that stand for a finding.
	switch (severity) {
		case HyrProjectCheckMessage::SV_ERROR : return HyrMaterialCheckTexts::tr("Error");
		case HyrProjectCheckMessage::SV_POTENTIAL_ERROR : return HyrMaterialCheckTexts::tr("Potential error");
		default : return HyrMaterialCheckTexts::tr("Warning");
	}
}


void addMessage(HyrProjectCheckObject & object, int severity, const QString & id, const QString & text,
				const QString & explanation, int explanationKind)
{
	// Raises the object for an error and leaves it otherwise, so an error added first is not
	// lowered by a warning added later. A potential error does not raise it.
	if (severity == HyrProjectCheckMessage::SV_ERROR)
		object.m_severity = HyrProjectCheckMessage::SV_ERROR;
	HyrProjectCheckMessage message;
	message.m_severity = severity;
	message.m_id = id;
	message.m_text = text;
	// Exactly one explanation, whose kind the caller chooses; further lines are attached to the
	// last message afterwards.
	message.m_explanations.push_back(HyrProjectCheckExplanation{ explanationKind, explanation });
	object.m_messages.push_back(message);
}


void appendSolverMessage(std::vector<HyrProjectCheckObject> & result, const QString & id, const QString & text,
						 const QString & consequence, const QString & recommendation)
{
	// One fixed object name for the whole solver page. The refusals of checkSetupParameters() use
	// the same name, which the comparison of objects relies on.
	appendObject(result, HyrProjectCheckObject::OC_SOLVER, HyrMaterialCheckTexts::tr("Solver parameters"),
				 HyrProjectCheckMessage::SV_ERROR, id, text, consequence, recommendation);
}


void appendDiscretizationMessage(std::vector<HyrProjectCheckObject> & result, const QString & id,
								 const QString & text, const QString & consequence, const QString & recommendation)
{
	// Filed under the project, as there is no category for the grid. The name has to stay equal to
	// the one in checkSetupParameters().
	appendObject(result, HyrProjectCheckObject::OC_PROJECT, HyrMaterialCheckTexts::tr("Discretization"),
				 HyrProjectCheckMessage::SV_ERROR, id, text, consequence, recommendation);
}


void appendOutputMessage(std::vector<HyrProjectCheckObject> & result, const QString & objectName, const QString & id,
						 const QString & text, const QString & consequence, const QString & recommendation)
{
	// Sets the category and severity for outputs. Warnings about outputs are built with
	// appendObjectWithLines() instead.
	appendObject(result, HyrProjectCheckObject::OC_OUTPUTS, objectName, HyrProjectCheckMessage::SV_ERROR, id, text,
				 consequence, recommendation);
}


void appendInterfaceMessage(std::vector<HyrProjectCheckObject> & result, const QString & objectName,
							const QString & id, const QString & text, const QString & recommendation)
{
	// The consequence is the same for each fault of orientation or inclination, so callers give
	// only text and advice.
	appendObject(result, HyrProjectCheckObject::OC_INTERFACES, objectName, HyrProjectCheckMessage::SV_ERROR, id, text,
				 HyrMaterialCheckTexts::tr("The solver cannot register the interface surface for climate and radiation "
										   "calculations."),
				 recommendation);
}


void appendFieldConditionMessage(std::vector<HyrProjectCheckObject> & result, const QString & objectName,
								 const QString & id, const QString & text, const QString & consequence,
								 const QString & recommendation, int severity)
{
	// The severity is a parameter here, because a field condition can be merely doubtful, such as
	// an air change in the wrong material, or impossible to calculate.
	appendObject(result, HyrProjectCheckObject::OC_FIELD_CONDITIONS, objectName, severity, id, text, consequence,
				 recommendation);
}

void appendAssignmentMessage(std::vector<HyrProjectCheckObject> & result, int category, const QString & objectName,
							 const QString & id, const QString & text, int severity)
{
	// Consequence and advice are fixed, while category and severity vary: interfaces and contact
	// conditions share this function.
	appendObject(result, category, objectName, severity, id, text,
				 HyrMaterialCheckTexts::tr("The solver ignores the invalid assignment."),
				 HyrMaterialCheckTexts::tr("Move the assignment to a valid interface or contact area and run the project check "
										   "again."));
}


void appendMissingScheduleMessage(std::vector<HyrProjectCheckObject> & result, int category,
								  const QString & definitionName, const QString & scheduleName, const QString & label)
{
	// The category chooses the id, so the help entry fits the kind of condition; anything but a
	// field condition gets the id for boundary conditions.
	const char * id = category == HyrProjectCheckObject::OC_FIELD_CONDITIONS ? "FieldCondition.ScheduleMissing"
																			 : "BoundaryCondition.ScheduleMissing";
	appendObject(result, category, definitionName, HyrProjectCheckMessage::SV_ERROR, id,
				 HyrMaterialCheckTexts::tr("%1 '%2' references the missing schedule '%3'.").arg(label, definitionName, scheduleName),
				 HyrMaterialCheckTexts::tr("The solver cannot connect the definition to its schedule."),
				 HyrMaterialCheckTexts::tr("Select an existing schedule or create a schedule with this name."));
}


void appendInactiveIntervalMessage(std::vector<HyrProjectCheckObject> & result, int category,
								   const QString & definitionName, const QString & scheduleName, const QString & label,
								   const HYGRION::Schedule::InactiveInterval & interval)
{
	const bool field = category == HyrProjectCheckObject::OC_FIELD_CONDITIONS;
	// Two reasons exist for an interval without effect: it ends no later than it starts, or it
	// starts when the simulation is over. Together with the category this gives four ids.
	const bool empty = interval.m_reason == HYGRION::Schedule::InactiveInterval::IR_Empty;
	const char * id = empty ? (field ? "FieldCondition.ScheduleIntervalEmpty" : "BoundaryCondition.ScheduleIntervalEmpty")
							: (field ? "FieldCondition.ScheduleIntervalAfterEnd" : "BoundaryCondition.ScheduleIntervalAfterEnd");
	// Indices count from 0 and the message counts from 1, so the first interval is shown as #1.
	const QString number = QString::number(static_cast<qulonglong>(interval.m_index + 1));
	const QString start = QString::fromStdString(HYGRION::Schedule::timeText(interval.m_start, interval.m_unit));
	const QString end = QString::fromStdString(HYGRION::Schedule::timeText(interval.m_end, interval.m_unit));
	// The two texts use the times in a different order: the empty interval names its end first and
	// its start second, the late one its start first and then the end of the simulation.
	if (empty)
		appendObject(result, category, definitionName, HyrProjectCheckMessage::SV_WARNING, id,
					 HyrMaterialCheckTexts::tr("%1 '%2' uses the schedule '%3', whose interval #%4 ends at %5, not after its "
											   "start at %6.").arg(label, definitionName, scheduleName, number, end, start),
					 HyrMaterialCheckTexts::tr("The interval is never active: the schedule does not switch the definition on "
											   "in it."),
					 HyrMaterialCheckTexts::tr("Give the interval an end after its start, or remove it."));
	else
		appendObject(result, category, definitionName, HyrProjectCheckMessage::SV_WARNING, id,
					 HyrMaterialCheckTexts::tr("%1 '%2' uses the schedule '%3', whose interval #%4 starts at %5, at or after "
											   "the end of the simulation at %6.")
						 .arg(label, definitionName, scheduleName, number, start, end),
					 HyrMaterialCheckTexts::tr("The interval is never active in this simulation."),
					 HyrMaterialCheckTexts::tr("Move the interval into the simulation period, or lengthen the simulation."));
}


void appendBoundaryConditionMessage(std::vector<HyrProjectCheckObject> & result, const QString & objectName,
									const QString & id, const QString & text, const QString & consequence,
									const QString & recommendation)
{
	// Always an error; boundary conditions that are only doubtful, such as one with an idle
	// schedule interval, are reported through other functions.
	appendObject(result, HyrProjectCheckObject::OC_BOUNDARY_CONDITIONS, objectName, HyrProjectCheckMessage::SV_ERROR, id, text,
				 consequence, recommendation);
}


void appendPipeConnectionMessage(std::vector<HyrProjectCheckObject> & result, const QString & objectName,
								 const QString & id, const QString & text)
{
	// Consequence and advice are shared by self-references, missing targets, targets used twice
	// and loops, since each of them keeps the pipe models from being connected.
	appendObject(result, HyrProjectCheckObject::OC_PIPE_CONNECTIONS, objectName, HyrProjectCheckMessage::SV_ERROR, id, text,
				 HyrMaterialCheckTexts::tr("The solver cannot initialize the connected pipe models."),
				 HyrMaterialCheckTexts::tr("Check the referenced pipe interfaces and remove invalid or cyclic connections."));
}

} // namespace HyrProjectCheck
