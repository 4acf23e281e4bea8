#pragma once
// CQvMatrise: the dense matrix of doubles of the statics, for element
// stiffness and end-force matrices and for the system matrices of a
// calculation (up to 1023 rows and columns), with the solvers that invert
// them: Gauss-Jordan for the tridiagonal axial system, Cholesky for the
// symmetric positive definite bending systems, cofactors for small ones.
//
// Elements are stored row-major: (r, c) lies at c + r * columns. The
// allocation stays when the matrix shrinks; every resize leaves all
// elements 0.
//
// The solvers skip the exact zeros of banded systems (the skyline of a
// Cholesky factor, the occupied columns of the Gauss-Jordan rows), yet give
// the plain dense algorithms' results bit for bit: sums are formed in the
// same order and leave out only terms that are exactly zero; inputs with
// values that could make such a term matter (infinities, NaN, -0) take the
// plain path.
//
// In an archive: int32 rows, int32 columns, then the elements as doubles in
// row-major order; files with format flag bit 0 store the sizes as int16.

#include "platform/core/Object.h"
#include "platform/core/Debug.h"
#include "platform/core/WinTypes.h"

#include <cstddef>
#include <cstdlib>
#include <memory>

class CArchive;
class CCholeskyProfile;

class CQvMatrise : public CObject {
    DECLARE_SERIAL(CQvMatrise)
public:
    // Error codes of the solvers.
    enum {
        errNone = 0,
        errZeroPivot = 1,
        errNearlySingular = 2,
        errNegativePivot = 3,
        errNotSquare = 6,
    };
    // Largest row and column count.
    static constexpr int kMaxSize = 1023;
    // A pivot below this magnitude counts as zero.
    static constexpr double kPivotFloor = 1e-150;
    // Smallest pivot, relative to its diagonal element, of a well-posed
    // Cholesky factorisation.
    static constexpr double kPivotRatioMin = 1e-12;
    // Neighbouring rows whose stiffness differs more than this are refused.
    static constexpr double kRowRatioMin = 1e-10;
    // Format flag of old files: sizes stored as 16-bit integers.
    static constexpr int kFormatShortSizes = 0x0001;

    // Empty (0 x 0, no data).
    CQvMatrise() = default;
    // Zero-filled; empty when the size is refused (see Resize).
    CQvMatrise(int nRows, int nCols);
    CQvMatrise(const CQvMatrise& other);
    CQvMatrise(CQvMatrise&& other) noexcept;
    CQvMatrise& operator=(const CQvMatrise& other);
    CQvMatrise& operator=(CQvMatrise&& other) noexcept;
    ~CQvMatrise() override = default;

    void Serialize(CArchive& ar) override;

    // FALSE (matrix unchanged) for a row or column count outside 1..1023;
    // else TRUE with every element 0.
    virtual BOOL Resize(int nRows, int nCols);
    // Resize to the larger row count and the larger column count of a and b.
    virtual BOOL ResizeForBoth(const CQvMatrise& a, const CQvMatrise& b);
    virtual BOOL ResizeLike(const CQvMatrise& m);
    // this = a + b and a - b element by element; a and b have one size.
    // FALSE (matrix unchanged) when the sizes differ or are refused.
    virtual BOOL Add(const CQvMatrise& a, const CQvMatrise& b);
    virtual BOOL Subtract(const CQvMatrise& a, const CQvMatrise& b);
    // this = a x b (a.columns = b.rows), every element a sum accumulated in
    // extended precision. FALSE (matrix unchanged) when the inner sizes
    // differ or the size is refused. a or b may be this matrix.
    virtual BOOL Multiply(const CQvMatrise& a, const CQvMatrise& b);
    // ResizeLike(m), then a copy of every element; FALSE (unchanged) when
    // m's size is refused.
    virtual BOOL Assign(const CQvMatrise& m);
    // Same size and every element pair within max(1e-10 x the larger
    // magnitude, 1e-6).
    virtual bool IsEqual(const CQvMatrise& m) const;
    // Adds m with its (0, 0) at (nRow, nCol); FALSE (unchanged) when m does
    // not fit. Element matrices are assembled this way.
    virtual BOOL AddSubMatrix(int nRow, int nCol, const CQvMatrise& m);
    // result = adjugate / determinant; empty when the matrix is not square
    // or its determinant is exactly 0. Exponential: small matrices only.
    virtual void InvertByCofactors(CQvMatrise& result) const;
    // Asks the archive's document whether the data is acceptable and with
    // which format flags; FALSE refuses the archive.
    virtual BOOL GetFormatFlags(CArchive& ar, int& nFlags) const;

    int GetRows() const { return m_nRows; }
    int GetColumns() const { return m_nCols; }
    bool IsEmpty() const { return m_nRows == 0 || m_nCols == 0; }
    bool IsSquare() const { return m_nRows == m_nCols; }
    // The elements in row-major order (null when nothing was allocated).
    const double* GetData() const { return m_pData.get(); }

    double& Element(int nRow, int nCol)
    {
        ASSERT(nRow >= 0 && nRow < m_nRows && nCol >= 0 && nCol < m_nCols);
        return m_pData[std::size_t(nCol) + std::size_t(nRow) * std::size_t(m_nCols)];
    }
    double Element(int nRow, int nCol) const
    {
        ASSERT(nRow >= 0 && nRow < m_nRows && nCol >= 0 && nCol < m_nCols);
        return m_pData[std::size_t(nCol) + std::size_t(nRow) * std::size_t(m_nCols)];
    }

    void Zero();
    void ZeroRow(int nRow);
    void ZeroColumn(int nCol);

    // A new matrix holding this + other or this x other (empty when refused).
    CQvMatrise operator+(const CQvMatrise& other) const;
    CQvMatrise operator*(const CQvMatrise& other) const;

    // Cofactor expansion along the first column; 0 when not square.
    double Determinant() const;

    // The inverse of a tridiagonal matrix into result by eliminating only
    // neighbouring rows: errNone, errZeroPivot (a pivot below 1e-150),
    // errNearlySingular (neighbouring rows differ by more than ten orders
    // of magnitude), errNotSquare. result is written only on success.
    int InvertGaussJordan(CQvMatrise& result) const;
    // The inverse of a symmetric positive definite matrix; nError as
    // CholeskyFactor gives it (or errNotSquare). On error result is empty.
    void InvertCholesky(CQvMatrise& result, int& nError) const;
    // Upper triangular U with this = U^T U, from the upper triangle of this.
    // A pivot is judged relative to its diagonal element: errZeroPivot,
    // errNearlySingular or errNegativePivot stop with the rows so far.
    void CholeskyFactor(CQvMatrise& u, int& nError) const;
    // Solves U^T U x = b with this as U (b, x and y n x 1; y the forward
    // solution, 0 before b's first element above 1e-150 in magnitude).
    // FALSE with errNotSquare when U is not square or b has other rows.
    BOOL CholeskySolve(const CQvMatrise& b, CQvMatrise& x, CQvMatrise& y, int& nError) const;

    // Row nRow times f.
    void ScaleRow(int nRow, double f);
    // Row a -= x * row b over all columns; refused (FALSE, nothing changed)
    // when |(a, a)| and |x * (b, b)| are both non-zero and differ by more
    // than ten orders of magnitude.
    BOOL SubtractRow(int a, int b, double x);

    void Swap(CQvMatrise& other) noexcept;

private:
    struct CFree {
        void operator()(double* p) const { std::free(p); }
    };

    // Resize without clearing, for operations that write every element.
    BOOL ResizeUncleared(int nRows, int nCols);
    // 0 x 0; the allocation stays.
    void SetEmpty() { m_nRows = m_nCols = 0; }
    double* Row(int nRow) { return m_pData.get() + std::size_t(nRow) * std::size_t(m_nCols); }
    const double* Row(int nRow) const { return m_pData.get() + std::size_t(nRow) * std::size_t(m_nCols); }
    std::size_t Size() const { return std::size_t(m_nRows) * std::size_t(m_nCols); }
    BOOL Combine(const CQvMatrise& a, const CQvMatrise& b, bool bSubtract);
    // CholeskyFactor, answering the skyline that u keeps.
    CCholeskyProfile Factor(CQvMatrise& u, int& nError) const;
    void Read(CArchive& ar);

    std::unique_ptr<double[], CFree> m_pData;
    std::size_t m_nAllocated = 0; // elements in m_pData
    int m_nRows = 0;
    int m_nCols = 0;
};
