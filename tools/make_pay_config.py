#!/usr/bin/env python3
"""Writes the pay tables of res/config: PayTypeConfig, PayCodeScoreConfig, GiveUpRechargeConfig
and GoodsClientConfig. The first three are fixed; the goods table holds the five gold rows as they
ship and one row for every other goods id that the store, package and surrender tables name, priced
as those tables price them. Where no table gives a price the rules at the end of goods() decide.
Run from the repository root: python3 tools/make_pay_config.py"""
import json
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res", "config")

GOLD, DIAMOND, BEAN, HEART = 101, 201, 901, 1301


def pay_types():
    rows = [(1, "话费支付", "sms"), (2, "支付宝", "zhifubao"), (4, "微信支付", "weixin"),
            (16, "其他支付方式", "huawei"), (32, "测试成功", "testsuccess"), (64, "测试失败", "testfail"),
            (128, "测试未知", "testfail")]
    return [{"id": i, "name": n, "icon": "pay_icon_%s.png" % p, "smallIcon": "pay_icon_%s_small.png" % p}
            for i, n, p in rows]


def pay_code_scores():
    cm = [("-1", 5), ("102", 5), ("127", 5), ("139", 5), ("204", 3), ("1124", 5), ("1190", 2), ("1191", 5),
          ("1900", 5), ("1903", 5), ("1906", 5), ("1907", 3), ("1908", 3), ("1910", 3), ("1912", 5),
          ("1949", 5), ("1955", 5), ("1956", 5), ("2", 3), ("3", 2), ("10", 2)]
    channels = [
        ("wopay", [("1003", 5), ("3101", 5), ("43904", 5), ("43912", 3), ("2", 3), ("3", 2)]),
        ("cmpay", cm), ("cmwpay", cm),
        ("ctpay", [("9991006", 5), ("9993101", 5), ("9999999", 5), ("1002", 2), ("1005", 2)]),
        ("igamepay", [("-206", 2), ("-207", 3)]),
        ("common", [("dayLimitDegrees", 2), ("dayLimitCount", 2), ("monthLimitDegrees", 5),
                    ("monthLimitCount", 5), ("payInterval", 1)]),
    ]
    return [{"errorCode": c, "payname": p, "score": s} for p, codes in channels for c, s in codes]


def give_up_recharge():
    by_goods = [(201, [2031, 2032, 2041, 2061, 2062, 4031, 4032, 4033, 4034, 4041, 4042, 4043, 4044, 5032, 5042]),
                (202, [2042, 4035, 4045]), (203, [2033, 2043, 2063, 5031, 5041]), (204, [2064]),
                (205, [2034, 2044]), (206, [2065]), (207, [2035, 2045]), (208, [2036, 2066]), (209, [2046]),
                (241, [1031, 1032, 1061, 1062]), (243, [1033, 1063]), (244, [1064]), (245, [1034]),
                (246, [1065]), (247, [1035]), (248, [1036, 1066])]
    return [{"roomId": r, "gid": g} for g, rooms in by_goods for r in rooms]


def yuan(gid, name, rmb, item, count, **extra):
    row = {"id": gid, "jfid": gid, "itemId": item, "name": name, "rmb": rmb, "enableSms": True,
           "items": [{"id": item, "count": count}], "platform": 3}
    row.update(extra)
    return row


def diamonds(gid, name, price, item, count, **extra):
    row = {"id": gid, "jfid": gid, "itemId": item, "name": name, "diamond": price,
           "items": [{"id": item, "count": count}], "platform": 3}
    row.update(extra)
    return row


def first_gold_rows():
    rows = []
    for gid, rmb, gold, hot, icon, ratio in [(200, 3, 3000, False, "01", 1000), (201, 6, 10000, False, "01", 1667),
                                              (202, 12, 25000, True, "02", 2083), (203, 18, 45000, True, "03", 2500),
                                              (204, 30, 85000, True, "04", 2833)]:
        name = "%d金币" % gold
        row = {"id": gid, "jfid": gid, "itemId": GOLD, "name": name, "aliasName": name,
               "desc": "在商城-金币Tab页中，花%d元即可购买%d金币" % (rmb, gold), "rmb": rmb,
               "items": [{"id": GOLD, "count": gold}], "isHot": hot, "enableSms": True, "enableVipAdd": True,
               "platform": 3, "icon": "icon_shop_gold_%s_19.png" % icon, "priceRatioDesc": "1元=%d金币" % ratio}
        if gid >= 202:
            row["firstItems"] = [{"id": GOLD, "count": gold}]
            row["storeSubTitle"] = ("<div fontcolor=#78563B>首次购买</div><div fontcolor=#ff2600>\n额外赠送%d金币</div>"
                                    % gold)
        rows.append(row)
    return rows


def goods():
    rows = first_gold_rows()
    # Gold 205-209: the full prices and gold of the down-room table; 210 and 211 continue the ladder.
    for gid, rmb, gold in [(205, 50, 160000), (206, 68, 250000), (207, 88, 360000), (208, 128, 600000),
                           (209, 188, 1000000), (210, 328, 1800000), (211, 648, 3800000)]:
        rows.append(yuan(gid, "%d金币" % gold, rmb, GOLD, gold, icon="icon_shop_gold_04_19.png"))
    for n, (rmb, count) in enumerate([(6, 60), (12, 125), (18, 190), (30, 320), (50, 540), (68, 740),
                                      (128, 1400), (328, 3600)]):
        rows.append(yuan(221 + n, "%d钻石" % count, rmb, DIAMOND, count))
    for n, (rmb, count) in enumerate([(1, 10000), (2, 21000), (3, 32000), (6, 66000), (12, 135000),
                                      (30, 350000), (68, 800000), (128, 1600000)]):
        rows.append(yuan(241 + n, "%d金豆" % count, rmb, BEAN, count))
    rows.append(yuan(50, "首充礼包", 1, GOLD, 10000, isPackage=True))
    # Store packages 300-316; 302 is the exit dialog's gift.
    for n in range(17):
        gid = 300 + n
        rmb = [6, 12, 30][n % 3]
        rows.append(yuan(gid, "超值礼包" if gid == 302 else "礼包%d" % gid, rmb, GOLD, rmb * 2000, isPackage=True))
    priced = {401: 18, 402: 30, 403: 60, 405: 12, 411: 6, 412: 12, 413: 30, 414: 6}
    for gid in range(400, 416):
        rmb = priced.get(gid, 6)
        bean = gid in (411, 412, 413)
        rows.append(yuan(gid, "牌友礼包" if gid == 414 else "幸运礼包" if gid == 405 else "礼包%d" % gid, rmb,
                         BEAN if bean else GOLD, rmb * (12000 if bean else 2000), isPackage=True))
    rows.append(yuan(500, "巨无霸超值礼包", 30, GOLD, 300000, isPackage=True))
    rows.append(yuan(501, "财神降临", 6, GOLD, 10000, isPackage=True,
                     firstItems=None, items=[{"id": GOLD, "count": 10000}, {"id": GOLD, "count": 90000, "isGift": True}]))
    for gid, now, gold in [(502, 18, 85000), (503, 30, 160000), (504, 40, 250000), (505, 50, 360000),
                           (506, 68, 600000), (507, 88, 1000000)]:
        rows.append(yuan(gid, "%d元降场礼包" % {502: 30, 503: 50, 504: 68, 505: 88, 506: 128, 507: 188}[gid], now,
                         GOLD, gold, isPackage=True))
    ladders = [("狂欢大礼包", range(508, 518), [3, 6, 12, 18, 30, 50, 68, 88, 128, 188]),
               ("限量大礼包", range(518, 522), [1, 3, 6, 12]),
               ("转运大礼包", range(528, 536), [6, 12, 18, 30, 68, 88, 128, 328]),
               ("幸运福袋", range(538, 544), [3, 6, 12, 28, 50, 68]),
               ("洪福宝箱", range(544, 550), [3, 6, 12, 28, 50, 68])]
    for name, gids, prices in ladders:
        for gid, rmb in zip(gids, prices):
            rows.append(yuan(gid, name, rmb, GOLD, rmb * 5000, isPackage=True))
    rows.append(yuan(522, "聚宝盆", 6, GOLD, 30000, isPackage=True))
    for gid, rmb in [(523, 6), (524, 12), (525, 30), (526, 49), (527, 98), (536, 6), (537, 12)]:
        rows.append(yuan(gid, "充值大回馈" if gid in (526, 527) else "礼包%d" % gid, rmb, GOLD, rmb * 5000,
                         isPackage=True))
    # Experience cards, hearts and equipment are sold for diamonds.
    for gid, price in [(1001, 20), (1002, 50), (1003, 100), (1004, 200), (1005, 10)]:
        rows.append(diamonds(gid, "经验卡%d" % gid, price, gid, 1))
    rows.append(diamonds(2001, "10点体力", 10, HEART, 10))
    rows.append(diamonds(2002, "30点体力", 25, HEART, 30))
    equipment = [range(3001, 3013), range(3101, 3111), range(3201, 3207), range(3301, 3311), range(3401, 3417),
                 range(3501, 3517)]
    for ids in equipment:
        for gid in ids:
            rows.append(diamonds(gid, "装备%d" % gid, 100 if gid % 100 <= 8 else 300, gid, 1))
    for row in rows:
        row.setdefault("aliasName", row["name"])
        # A package sells itself, so it joins no charge list of a currency.
        if row.get("isPackage"):
            row["itemId"] = row["id"]
        if row.get("firstItems", 0) is None:
            del row["firstItems"]
    # The five gold rows open the table; the others follow by id.
    return rows[:5] + sorted(rows[5:], key=lambda r: r["id"])


def write(name, rows):
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as out:
        out.write("[\n")
        out.write(",\n".join("  " + json.dumps(r, ensure_ascii=False) for r in rows))
        out.write("\n]\n")


if __name__ == "__main__":
    write("PayTypeConfig", pay_types())
    write("PayCodeScoreConfig", pay_code_scores())
    write("GiveUpRechargeConfig", give_up_recharge())
    write("GoodsClientConfig", goods())
