/*
 * Creates, frees, changes and writes out matrix records, switching on the record's type field
 * wherever the storage layout matters. The dense and band constructors share one allocator, which
 * zeroes the values and sets the column pointers, and then fill in the dimensions themselves.
 * Printing and saving as text share one formatter and differ only in the filler text. File output
 * is built completely in memory and then handed over as a single string.
 */
#include "sundials_direct.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <limits>
#include <locale>
#include <new>
#include <sstream>

#include <KOR_FileUtils.h>

namespace STEPRA {

namespace {

/*! Largest number of doubles a record may hold. */
const std::uint64_t MAX_VALUES = static_cast<std::uint64_t>(std::numeric_limits<std::ptrdiff_t>::max())/sizeof(double);

/*! A record of the given kind with 'columns' column pointers, each 'ldim' values apart, and
	'columns'*'ldim' values 0; null when the size cannot be addressed or memory runs out.
*/
DlsMat newColumnMat(int type, long columns, long ldim) {
	// The sign tests come first: they rule out a zero divisor and negative values that the
	// unsigned casts would turn into huge ones. Dividing the limit instead of multiplying the
	// sizes keeps the check itself from overflowing.
	if (columns <= 0 || ldim <= 0
		|| static_cast<std::uint64_t>(columns) > MAX_VALUES/static_cast<std::uint64_t>(ldim))
	{
		return nullptr;
	}
	DlsMat A = new (std::nothrow) DlsMatRec;
	if (A == nullptr)
		return nullptr;
	A->type = type;
	A->ldim = ldim;
	A->ldata = columns*ldim;
	A->data = new (std::nothrow) double[static_cast<std::size_t>(A->ldata)]();
	A->cols = new (std::nothrow) double*[static_cast<std::size_t>(columns)];
	// Either allocation may have failed while the other succeeded. Both pointers are already
	// stored in the record, so DestroyMat() can release a half-built one; deleting a null pointer
	// has no effect.
	if (A->data == nullptr || A->cols == nullptr) {
		DestroyMat(A);
		return nullptr;
	}
	for (long j = 0; j < columns; ++j)
		A->cols[j] = A->data + j*ldim;
	return A;
}


/*! One stored entry as "%12g  " writes it. */
void writeEntry(std::ostream & out, double value) {
	out << std::setw(12) << value << "  ";
}


/*! 'count' filler fields as "%12s  " writes the text. */
void writeFillers(std::ostream & out, long count, const char * filler) {
	for (long k = 0; k < count; ++k)
		out << std::setw(12) << filler << "  ";
}


/*! Row r of an m x m block stored by columns. */
void writeBlockRow(std::ostream & out, const double * block, long m, long r) {
	for (long c = 0; c < m; ++c)
		writeEntry(out, block[c*m + r]);
}


/*! The text of PrintMat() and SaveMat(); empty for an unknown kind. */
std::string matrixText(DlsMat A, const char * filler) {
	if (A == nullptr || A->cols == nullptr)
		return std::string();
	std::ostringstream out;
	// The classic locale fixes the decimal point and leaves out digit grouping, whatever global
	// locale the program has set.
	out.imbue(std::locale::classic());
	switch (A->type) {
		case DLSMAT_DENSE :
			out << '\n';
			for (long i = 0; i < A->M; ++i) {
				for (long j = 0; j < A->N; ++j)
					writeEntry(out, A->cols[j][i]);
				out << '\n';
			}
			break;

		case DLSMAT_BAND :
			out << '\n';
			for (long i = 0; i < A->N; ++i) {
				// The band is clipped at the matrix edges. With N = 5, ml = 1 and mu = 2, row 0
				// covers columns 0 to 2, and row 4 covers columns 3 and 4 after three fillers.
				const long first = std::max(0L, i - A->ml);
				const long last = std::min(i + A->mu, A->N - 1);
				writeFillers(out, first, filler);
				for (long j = first; j <= last; ++j)
					writeEntry(out, A->cols[j][A->s_mu + i - j]);
				out << '\n';
			}
			break;

		case DLSMAT_BTRIDIAG : {
			const long n = A->N;
			const long m = A->M;
			double * const * L = A->cols;
			double * const * D = A->cols + n;
			double * const * U = A->cols + 2*n;
			out << '\n';
			for (long i = 0; i < n; ++i) {
				for (long r = 0; r < m; ++r) {
					// Tested before the last-row case, so a matrix with a single block row is
					// handled here and prints D0 alone.
					if (i == 0) {
						writeBlockRow(out, D[0], m, r);
						if (n >= 2)
							writeBlockRow(out, U[0], m, r);
						if (n >= 3)
							writeBlockRow(out, L[0], m, r);	// corner at block column 2
					}
					else if (i < n - 1) {
						// Fillers count scalar columns, not blocks: L[i] starts at block column
						// i-1, so i = 3 with m = 2 needs 4 fillers.
						writeFillers(out, (i - 1)*m, filler);
						writeBlockRow(out, L[i], m, r);
						writeBlockRow(out, D[i], m, r);
						writeBlockRow(out, U[i], m, r);
					}
					else if (n >= 3) {
						// The blocks are written in column order n-3, n-2, n-1, which puts the
						// corner block first. For n = 3 no filler is needed.
						writeFillers(out, (n - 3)*m, filler);
						writeBlockRow(out, U[n - 1], m, r);		// corner at block column n-3
						writeBlockRow(out, L[n - 1], m, r);
						writeBlockRow(out, D[n - 1], m, r);
					}
					else {
						writeBlockRow(out, L[1], m, r);
						writeBlockRow(out, D[1], m, r);
					}
					out << '\n';
				}
			}
		} break;

		default :
			return std::string();
	}
	out << '\n';
	return out.str();
}


/*! Appends the bytes of a value in machine order. */
template <typename T>
void appendBytes(std::string & bytes, T value) {
	char buf[sizeof(T)];
	std::memcpy(buf, &value, sizeof(T));
	bytes.append(buf, sizeof(T));
}

} // namespace


DlsMat NewDenseMat(long M, long N) {
	// The allocator takes the number of columns first and their height second, hence N before M.
	DlsMat A = newColumnMat(DLSMAT_DENSE, N, M);
	if (A != nullptr) {
		A->M = M;
		A->N = N;
	}
	return A;
}


DlsMat NewBandMat(long N, long mu, long ml, long smu) {
	if (N <= 0 || mu < 0 || ml < 0 || smu < mu)
		return nullptr;
	// the column height must not overflow before newColumnMat() checks the size
	if (static_cast<std::uint64_t>(smu) + static_cast<std::uint64_t>(ml) + 1 > MAX_VALUES)
		return nullptr;
	// With mu = 1, ml = 2 and smu = 3 each column holds 6 values: the diagonal at index 3, the
	// band at 2 to 5 and two spare places above it.
	DlsMat A = newColumnMat(DLSMAT_BAND, N, smu + ml + 1);
	if (A != nullptr) {
		A->M = N;
		A->N = N;
		A->mu = mu;
		A->ml = ml;
		A->s_mu = smu;
	}
	return A;
}


void DestroyMat(DlsMat A) {
	if (A == nullptr)
		return;
	// The column pointers point into data, so freeing the two arrays releases everything; the
	// record goes last because it holds both addresses.
	delete[] A->data;
	delete[] A->cols;
	delete A;
}


void AddIdentity(DlsMat A) {
	if (A == nullptr || A->cols == nullptr)
		return;
	switch (A->type) {
		case DLSMAT_DENSE : {
			const long count = std::min(A->M, A->N);
			for (long j = 0; j < count; ++j)
				A->cols[j][j] += 1.0;
		} break;

		case DLSMAT_BAND :
			for (long j = 0; j < A->M; ++j)
				A->cols[j][A->s_mu] += 1.0;
			break;

		case DLSMAT_BTRIDIAG : {
			const long n = A->N;
			const long m = A->M;
			for (long i = 0; i < n; ++i) {
				// Index n + i skips the n lower blocks. Within the block the diagonal advances by
				// m + 1, so for m = 3 it lies at 0, 4 and 8.
				double * d = A->cols[n + i];
				for (long r = 0; r < m; ++r)
					d[r*m + r] += 1.0;
			}
		} break;

		default :
			break;
	}
}


void SetToZero(DlsMat A) {
	if (A == nullptr || A->cols == nullptr)
		return;
	switch (A->type) {
		case DLSMAT_DENSE :
			for (long j = 0; j < A->N; ++j)
				std::fill(A->cols[j], A->cols[j] + A->M, 0.0);
			break;

		case DLSMAT_BAND : {
			const long height = A->mu + A->ml + 1;
			for (long j = 0; j < A->M; ++j) {
				// Skips the spare places above the band: with s_mu = 3, mu = 1 and ml = 2, indices
				// 2 to 5 are cleared while 0 and 1 keep their values.
				double * first = A->cols[j] + (A->s_mu - A->mu);
				std::fill(first, first + height, 0.0);
			}
		} break;

		case DLSMAT_BTRIDIAG :
			std::fill(A->data, A->data + A->ldata, 0.0);
			break;

		default :
			break;
	}
}


void PrintMat(DlsMat A) {
	PrintMat(A, std::cout);
}


void PrintMat(DlsMat A, std::ostream & out) {
	out << matrixText(A, "");
}


bool SaveMat(DlsMat A, const std::string & fileName) {
	return KOR::write_named_file_atomically(fileName, matrixText(A, "0"));
}


bool SaveMatBinary(DlsMat A, const std::string & fileName) {
	std::string bytes;
	// N*N is formed in 64 bits before it is compared, so the casts and the product n*n below fit
	// 32 bits. The largest dimension accepted is 46340, whose square is 2147395600.
	if (A != nullptr && A->type == DLSMAT_DENSE && A->data != nullptr && A->M == A->N
		&& static_cast<std::uint64_t>(A->N)*static_cast<std::uint64_t>(A->N)
			<= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
	{
		const std::int32_t n = static_cast<std::int32_t>(A->N);
		// 13 is the leading byte plus three 4-byte integers; N = 2 gives 13 + 32 = 45 bytes.
		bytes.reserve(13 + 8*static_cast<std::size_t>(A->ldata));
		bytes.push_back(static_cast<char>(1));
		appendBytes(bytes, n);
		appendBytes(bytes, static_cast<std::int32_t>(n*n));
		// One copy is enough because dense columns follow each other without gaps (ldim = M).
		bytes.append(reinterpret_cast<const char *>(A->data), sizeof(double)*static_cast<std::size_t>(n)*n);
		appendBytes(bytes, std::int32_t(0));
	}
	return KOR::write_named_file_atomically(fileName, bytes);
}

} // namespace STEPRA
