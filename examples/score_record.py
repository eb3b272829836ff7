#!/usr/bin/env python3
"""Scores one record through the C interface. Usage: score_record.py PATH/libsurveyscore.so"""
import sys
from ctypes import CDLL, Structure, byref, c_char_p, c_double, c_int32, c_size_t, c_uint32, c_void_p

CALL, READ, ASSIGN = 0, 1, 2
DOUBLE, TEXT, OBJECT = 5, 6, 7

class Value(Structure):
    _fields_ = [("type", c_int32), ("number", c_double), ("text", c_char_p), ("object", c_void_p)]

if len(sys.argv) != 2:
    sys.exit(__doc__)
lib = CDLL(sys.argv[1])
lib.surveyscore_create.restype = lib.surveyscore_invoke.restype = c_uint32

def wrap(x):
    if isinstance(x, Value):
        return x
    return Value(TEXT, text=x.encode()) if isinstance(x, str) else Value(DOUBLE, x)

def checked(function, *arguments):
    """Returns a number or a text, or an object, which the caller releases."""
    result = Value()
    status = function(*arguments, byref(result))
    if result.type == OBJECT:
        return result
    plain = result.text.decode() if result.type == TEXT else result.number
    lib.surveyscore_release(byref(result))
    if status != 0:
        raise RuntimeError(f"error {status}: {plain}")
    return plain

def invoke(target, member, kind, *arguments):
    values = (Value * len(arguments))(*map(wrap, arguments))
    return checked(lib.surveyscore_invoke, c_void_p(target.object), member.encode(), kind,
                   values, c_size_t(len(values)))

engine = checked(lib.surveyscore_create, b"Pellin")
answers = checked(lib.surveyscore_create, b"Dictionary")
invoke(engine, "clear", CALL)
for scale, answer in zip(["PF", "RP", "BP", "GH", "VT", "SF", "RE", "MH"], [1, 2, 3, 2, 2, 1, 1, 2]):
    invoke(answers, "Item", ASSIGN, "Pellin" + scale, answer)
invoke(engine, "responses", ASSIGN, answers)
print(f"{invoke(engine, 'score', CALL):.0f} scores")

results = invoke(engine, "results", READ)
for i in range(int(invoke(results, "Count", READ))):
    key = invoke(results, "Keys", CALL, i)
    print(f"{key:7}{invoke(results, 'Item', READ, key):.2f}")
for owned in (results, answers, engine):
    lib.surveyscore_release(byref(owned))
