/*
 * ARM A32 instruction encoders and constant emitters: the ground on which the library's code generators stand.
 * They work on any processor; only running what they emit needs ARM.
 *
 * A generator makes the same calls twice. In the sizing pass MDynCodeBuf.out is null and words are only counted; in
 * the writing pass they are stored too. Nothing here keeps state outside the MDynCodeBuf, so threads that use
 * different buffers do not meet.
 *
 * Registers are numbers from 0 to 15. No operand is checked: one that is wider than its field spills into the next.
 */
#ifndef OZVE_CODEGEN_H
#define OZVE_CODEGEN_H

#include <ozve/types.h>

ZVE_BEGIN_DECLS

/* Where instructions go. Start with {0, NULL or the address to write at, MDYN_AL, 0}. */
typedef struct MDynCodeBuf {
    uint32_t count; /* words emitted so far in this pass */
    uint32_t* out;  /* where the next word is written; null in the sizing pass */
    uint32_t cond;  /* the condition of the next instruction; MDYN_AL again after it */
    uint32_t flags; /* the modifiers of the next instruction; 0 again after it */
} MDynCodeBuf;

/* A register's number, as the emitters above the encoders take it. C++ has names for them. */
#if defined(__cplusplus) && __cplusplus >= 201703L
enum class MDynReg : int { r0, r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11, r12, sp, lr, pc };
#else
typedef int MDynReg;
#endif

/* Conditions. */
enum {
    MDYN_EQ,
    MDYN_NE,
    MDYN_CS,
    MDYN_CC,
    MDYN_MI,
    MDYN_PL,
    MDYN_VS,
    MDYN_VC,
    MDYN_HI,
    MDYN_LS,
    MDYN_GE,
    MDYN_LT,
    MDYN_GT,
    MDYN_LE,
    MDYN_AL
};

/* Shift types. */
enum { MDYN_LSL, MDYN_LSR, MDYN_ASR, MDYN_ROR };

/* Operations. A number has its meaning within one family of encoders. */
enum {
    /* MDynDPI, MDynDPIS, MDynDPRS */
    MDYN_AND,
    MDYN_EOR,
    MDYN_SUB,
    MDYN_RSB,
    MDYN_ADD,
    MDYN_ADC,
    MDYN_SBC,
    MDYN_RSC,
    MDYN_TST,
    MDYN_TEQ,
    MDYN_CMP,
    MDYN_CMN,
    MDYN_ORR,
    MDYN_MOV,
    MDYN_BIC,
    MDYN_MVN,

    /* MDynDPRS only */
    MDYN_QADD = 16,
    MDYN_QSUB = 18,
    MDYN_QDADD = 20,
    MDYN_QDSUB = 22,

    /* MDynMul */
    MDYN_MUL = 16,
    MDYN_MLA = 17,

    /* MDynMull */
    MDYN_UMULL = 4,
    MDYN_UMLAL = 5,
    MDYN_SMULL = 6,
    MDYN_SMLAL = 7,

    /* MDynLSIO, MDynLSRO */
    MDYN_LDR = 22,
    MDYN_STR = 23,
    MDYN_PLD = 34,

    /* MDynBIO, MDynBRO */
    MDYN_B = 32,
    MDYN_BL = 33,
    MDYN_BLX = 41,

    /* MDynLSM */
    MDYN_LDM = 61,
    MDYN_STM = 62,

    /* MDynDSPMUL */
    MDYN_SMLAXY = 100,
    MDYN_SMLALXY = 101,
    MDYN_SMLAWY = 102,
    MDYN_SMULXY = 103,
    MDYN_SMULWY = 104,
    MDYN_SMLAD = 112
};

/* Modifiers, by family. Branches and DSP multiplies have none. */
enum {
    /* Data processing and multiplies. TST, TEQ, CMP and CMN set the flags in any case. */
    MDYN_SET_FLAGS = 1,

    /* Single loads and stores: one size (a word if none), and how the base register moves. */
    MDYN_WRITE_BACK = 1,
    MDYN_POST_INDEX = 2,
    MDYN_DOUBLEWORD = 4, /* LDRD or STRD; the base register stays */
    MDYN_BYTE = 16,
    MDYN_HALFWORD = 32,
    MDYN_SIGNED_BYTE = 64,     /* with MDYN_STR this encodes LDRD */
    MDYN_SIGNED_HALFWORD = 96, /* with MDYN_STR this encodes STRD */

    /* Block transfers: one direction, with or without write-back. */
    MDYN_BLOCK_DA = 0,
    MDYN_BLOCK_IA = 1,
    MDYN_BLOCK_DB = 2,
    MDYN_BLOCK_IB = 3,
    MDYN_BLOCK_STACK = 4, /* a full descending stack: IA for LDM, DB for STM */
    MDYN_BLOCK_WRITE_BACK = 16
};

/*
 * Encoders. The plain form returns the instruction word. The Ex2 form takes the condition and the modifiers from
 * `buffer`, appends the word there and returns 0.
 */

/* op rd, rn, rm shifted by the register rs. The saturating operations are op rd, rm, rn, and have no shift. */
ZVE_API uint32_t MDynDPRS(int op, int cond, int flags, int rd, int rn, int rm, int shiftType, int rs);
ZVE_API int MDynDPRSEx2(int op, int rd, int rn, int rm, int shiftType, int rs, MDynCodeBuf* buffer);

/* op rd, rn, rm shifted by imm5. MDynDPISEx2I3 takes rm as it is. */
ZVE_API uint32_t MDynDPIS(int op, int cond, int flags, int rd, int rn, int rm, int shiftType, int imm5);
ZVE_API int MDynDPISEx2(int op, int rd, int rn, int rm, int shiftType, int imm5, MDynCodeBuf* buffer);
ZVE_API int MDynDPISEx2I3(int op, int rd, int rn, int rm, MDynCodeBuf* buffer);

/* op rd, rn, #(imm8 rotated left by 2k), with k from 0 to 15. */
ZVE_API uint32_t MDynDPI(int op, int cond, int flags, int rd, int rn, int imm8, int k);
ZVE_API int MDynDPIEx2(int op, int rd, int rn, int imm8, int k, MDynCodeBuf* buffer);

/* MLA rd, rm, rs, rn; for any other op, MUL rd, rm, rs. */
ZVE_API uint32_t MDynMul(int op, int cond, int flags, int rd, int rm, int rs, int rn);
ZVE_API int MDynMulEx2(int op, int rd, int rm, int rs, int rn, MDynCodeBuf* buffer);

/* A multiply with a 64-bit result. */
ZVE_API uint32_t MDynMull(int op, int cond, int flags, int rdLo, int rdHi, int rm, int rs);
ZVE_API int MDynMullEx2(int op, int rdLo, int rdHi, int rm, int rs, MDynCodeBuf* buffer);

/* op rd, [rn, #offset]. The offset is within +-4095 for words, bytes and PLD, and within +-255 otherwise. */
ZVE_API uint32_t MDynLSIO(int op, int cond, int flags, int rd, int rn, int offset);
ZVE_API int MDynLSIOEx2(int op, int rd, int rn, int offset, MDynCodeBuf* buffer);

/* op rd, [rn, rm shifted by imm5]. A negative rm subtracts register -rm. Only words, bytes and PLD can shift. */
ZVE_API uint32_t MDynLSRO(int op, int cond, int flags, int rd, int rn, int rm, int shiftType, int imm5);
ZVE_API int MDynLSROEx2(int op, int rd, int rn, int rm, int shiftType, int imm5, MDynCodeBuf* buffer);

/* LDM rn, {registers}; for any other op, STM. Bit n of `registers` stands for register n. */
ZVE_API uint32_t MDynLSM(int op, int cond, int flags, int rn, int registers);
ZVE_API int MDynLSMEx2(int op, int rn, int registers, MDynCodeBuf* buffer);

/* BL, BLX (to Thumb code, never conditional) or, for any other op, B. `offset` is in bytes from the branch + 8. */
ZVE_API uint32_t MDynBIO(int op, int cond, int flags, int offset);
ZVE_API int MDynBIOEx2(int op, int offset, MDynCodeBuf* buffer);

/* BLX rm; for any other op, BX rm. */
ZVE_API uint32_t MDynBRO(int op, int cond, int flags, int rm);
ZVE_API int MDynBROEx2(int op, int rm, MDynCodeBuf* buffer);

/*
 * A 16-bit multiply: op rd, rm, rs, rn. x and y are 1 for the top half of rm and of rs. For MDYN_SMLALXY, rn and rd
 * are the low and the high word; MDYN_SMLAD with rn 15 is SMUAD. Any other op is taken as bits 20 to 27 of the word.
 */
ZVE_API uint32_t MDynDSPMUL(int op, int cond, int rd, int rm, int rs, int rn, int x, int y);
ZVE_API int MDynDSPMULEx2(int op, int rd, int rm, int rs, int rn, int x, int y, MDynCodeBuf* buffer);

/* Set the modifiers or the condition of the next instruction. They do nothing in the sizing pass. Return 0. */
ZVE_API int MFlag(int flags, MDynCodeBuf* buffer);
ZVE_API int MCond(int cond, MDynCodeBuf* buffer);

/* Moves the last instruction in front of the n before it, as far as there are that many. Returns 0. */
ZVE_API int MDynCodeMove2(int n, MDynCodeBuf* buffer);

/* Appends `size` bytes of data, in whole words. The rest of the last word is left as it is. Returns 0. */
ZVE_API int MDynTableEx2(const void* data, uint32_t size, MDynCodeBuf* buffer);

/*
 * Constant emitters: short sequences for constants that no single instruction holds. Only MCmpConst changes the
 * flags. They return 0 unless they say otherwise.
 */

/* Returns how many bits `value` spans from *low, its lowest set bit rounded down to even. Up to 8 is an immediate. */
ZVE_API int MGetBits(uint32_t value, uint32_t* low);

/* rd = value, in one to four instructions. */
ZVE_API int MMoveConst(int rd, uint32_t value, MDynCodeBuf* buffer);

/* rd = rn + value, rn - value, rn & mask. */
ZVE_API int MAddConst(int rd, int rn, uint32_t value, MDynCodeBuf* buffer);
ZVE_API int MSubConst(int rd, int rn, uint32_t value, MDynCodeBuf* buffer);
ZVE_API int MAndConst(int rd, int rn, uint32_t mask, MDynCodeBuf* buffer);

/* Compares rn with value. rtmp is overwritten when the value is no immediate. */
ZVE_API int MCmpConst(int rn, int rtmp, uint32_t value, MDynCodeBuf* buffer);

/*
 * rd = pc + value, in one instruction when `bits` is 8 and in two when it is 16, so that the length is known before
 * the distance is. Returns 1 and emits nothing for any other `bits`, or when the writing pass finds that the value
 * spans more bits: the code is then unusable.
 */
ZVE_API int MAddPCWithConst(int rd, uint32_t value, int bits, MDynCodeBuf* buffer);

/*
 * rd = rn / divisor, rounded down; a divisor of 0 copies. A power of two is exact. Others use a 16-bit reciprocal,
 * exact for 0..255 with any divisor up to 1024, and further for some: 0..65534 for 3, 5, 15, 17 and 255.
 * rtmp may be overwritten when rd is rn.
 */
ZVE_API int MDivConst(int rd, int rn, int rtmp, uint32_t divisor, MDynCodeBuf* buffer);

/* rd = rn * factor. rtmp may be overwritten when rd is rn. */
ZVE_API int MMulConst(int rd, int rn, int rtmp, int32_t factor, MDynCodeBuf* buffer);

ZVE_END_DECLS

#endif
