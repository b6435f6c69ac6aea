#!/usr/bin/env python3
"""Writes NearestLetterTable.cpp: for characters that Windows-1252 lacks, the
nearest text it has, from the Unicode decompositions (Python's unicodedata)
plus a few letters that do not decompose. Run from this folder:
    python3 NearestLetters.py > NearestLetterTable.cpp
"""
import unicodedata as u
def cp(c):
    try: c.encode('cp1252'); return True
    except: return False
PREF={'\u030b':'\u0308'}  # double acute reads best as diaeresis (ő -> ö)
SPECIAL={'Ł':'L','ł':'l','Đ':'D','đ':'d','Ħ':'H','ħ':'h','ı':'i','ĸ':'k','Ŋ':'N','ŋ':'n','Ŧ':'T','ŧ':'t',
 'ƀ':'b','Ɓ':'B','Ƈ':'C','ƈ':'c','Ɗ':'D','Ƌ':'D','ƌ':'d','Ƒ':'F','Ɠ':'G','Ɨ':'I','Ƙ':'K','ƙ':'k','ƚ':'l',
 'Ɲ':'N','ƞ':'n','Ƥ':'P','ƥ':'p','ƫ':'t','Ƭ':'T','ƭ':'t','Ʈ':'T','Ʋ':'V','Ƴ':'Y','ƴ':'y','Ƶ':'Z','ƶ':'z',
 'Ǥ':'G','ǥ':'g','Ǝ':'E','ǝ':'e','Ə':'E','ə':'e','Ɛ':'E','Ɔ':'O','Ȥ':'Z','ȥ':'z','Ⱥ':'A','Ȼ':'C','ȼ':'c','Ƚ':'L','Ⱦ':'T','ȿ':'s','ɀ':'z','Ƀ':'B','Ʉ':'U','Ɇ':'E','ɇ':'e','Ɉ':'J','ɉ':'j','Ɍ':'R','ɍ':'r','Ɏ':'Y','ɏ':'y','Ȳ':'Y','ȳ':'y','ȡ':'d','ȴ':'l','ȵ':'n','ȶ':'t','ȷ':'j',
 'Ǝ':'E','Ɩ':'I','Ɯ':'M','Ɵ':'O','Ʃ':'S','Ʊ':'U','Ʒ':'Z','ʒ':'z','Ǯ':'Z','ǯ':'z','Ƿ':'W','ƿ':'w','Ȝ':'Y','ȝ':'y',
 'Ș':'S','ș':'s','Ț':'T','ț':'t','ẞ':'SS','ß':'ss',
 '\u2010':'-','\u2011':'-','\u2012':'-','\u2015':'-','\u2212':'-','\u2043':'-','\u2027':'·',
 '\u201b':"'",'\u201f':'"','\u2032':"'",'\u2033':'"','\u2035':"'",'\u2044':'/','\u2215':'/',
 '\u2024':'.','\u2025':'..','\u2027':'.','\u204f':';','\u2052':'%','\u2053':'~',
 '\u2116':'Nr.','\u2190':'<-','\u2192':'->',
}
def nearest(c):
    if c in SPECIAL: return SPECIAL[c]
    d=u.normalize('NFD',c)
    if len(d)>1 and u.combining(d[1]) and cp(d[0]):
        base=d[0]
        for m in d[1:]:
            m=PREF.get(m,m)
            comp=u.normalize('NFC',base+m)
            if len(comp)==1 and cp(comp): return comp
        # the base letter alone
        return base
    k=u.normalize('NFKC',c)
    if k!=c and all(cp(x) for x in k) and k.strip()!='' : return k
    if k!=c and k==' ': return ' '
    if k!=c:
        kd=u.normalize('NFKD',c)
        out=''.join(x for x in kd if not u.combining(x))
        if out and all(cp(x) for x in out): return out
    return None
RANGES=[(0x100,0x250),(0x1e00,0x1f00),(0x2000,0x2070),(0x2070,0x20a0),(0x2100,0x2150),(0x2150,0x2190),(0x2190,0x2194),(0x2212,0x2213),(0x2215,0x2216),(0xfb00,0xfb07),(0xff01,0xff5f)]
items=[]
for a,b in RANGES:
    for i in range(a,b):
        c=chr(i)
        if cp(c): continue
        if u.category(c)=='Cn': continue
        r=nearest(c)
        if r is None: continue
        if any(ord(x)<32 for x in r): continue
        items.append((i,r))

# Letters of Windows-1252 that are a base letter and one combining mark, so a
# decomposed text (as some address books write it) composes back.
compose=[]
for i in range(0xc0,0x100):
    c=chr(i)
    if not cp(c): continue
    d=u.normalize('NFD',c)
    if len(d)==2 and cp(d[0]) and d[0].isascii():
        compose.append((ord(d[0]),ord(d[1]),i))
for b in range(0x80,0xa0):
    try: c=bytes([b]).decode('cp1252')
    except: continue
    d=u.normalize('NFD',c)
    if len(d)==2 and d[0].isascii():
        compose.append((ord(d[0]),ord(d[1]),ord(c)))
compose.sort()

def cstr(s):
    out=''
    for ch in s:
        if ch in '"\\': out+='\\'+ch
        elif ord(ch)<0x80: out+=ch
        else: out+=''.join('\\x%02X'%b for b in ch.encode('utf-8'))+'""'
    return '"'+out+'"'

print('// Written by NearestLetters.py; do not edit by hand.')
print('#include "NearestLetterTable.h"')
print('')
print('// clang-format off')
print('const TNearestLetter NearestLetters[] = {')
line='   '
for i,r in items:
    entry=' {0x%04X, %s},'%(i,cstr(r).replace('""}','}').replace('"""','"'))
    if len(line)+len(entry)>100:
        print(line); line='   '
    line+=entry
print(line)
print('};')
print('const std::size_t NearestLetterCount = sizeof NearestLetters / sizeof NearestLetters[0];')
print('')
print('const TComposedLetter ComposedLetters[] = {')
line='   '
for b,m,c in compose:
    entry=' {0x%02X, 0x%04X, 0x%04X},'%(b,m,c)
    if len(line)+len(entry)>100:
        print(line); line='   '
    line+=entry
print(line)
print('};')
print('const std::size_t ComposedLetterCount = sizeof ComposedLetters / sizeof ComposedLetters[0];')
print('// clang-format on')
