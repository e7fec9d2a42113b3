// Runs the readers that `orvik readers` and generate.lua wrote.
// Arguments: the folder with all dataset files, and the folder with the shipped ones alone.
using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Reflection;
using Database;
#if USE_NATIVE_LUA
using NativeLua;
#else
using UniLuax;
#endif

namespace Database
{
	// The host's own parts of a reader with a table field.
	public partial class Goods
	{
		public string Drops;
	}

	public partial class GoodsEx
	{
		static GoodsEx()
		{
			OnLoadComplexField_drops = (data, q) =>
			{
				Lua L = LuaDatabase.sharedInstance.GetLuaState();
				L.PushField(q.Index, "drops");
				data.Drops = (IsValid_drops ? "own " : "default ") + L.Field(-1, 1);
				L.Top -= 1;
			};
		}
	}
}

static class ReaderChecks
{
	static readonly LuaDatabase db = LuaDatabase.sharedInstance;
	static readonly Comparison<int> Descending = (left, right) => right.CompareTo(left);

	static void Equal(object actual, object expected, string about)
	{
		if (!Equals(actual, expected))
			throw new Exception(String.Format("{0}: expected <{1}>, got <{2}>", about, expected, actual));
	}

	static string Line(params object[] values) { return String.Join("|", values); }

	// What was traced since the last look.
	static string Take(List<string> trace)
	{
		string text = String.Join("|", trace);
		trace.Clear();
		return text;
	}

	static object Private(Type reader, string name)
	{
		return reader.GetField(name, BindingFlags.NonPublic | BindingFlags.Static).GetValue(null);
	}

	static void MaskedRows()
	{
		Goods.Touch();
		Equal(Trace.AutoLoaded.Contains(typeof(Goods)), true, "the first use loads");
		Take(Trace.Reads);
		Goods axe = Goods.Get(7);
		Equal(Line(axe.id, axe.Name, axe.price, axe.tip, axe.weight), "7|axe|10|localized @1|2.5", "row");
		Equal(Take(Trace.Reads), "Name|weight", "only what the mask gives is read");
		Equal(Line(axe.Drops, Goods.Get(0).Drops, GoodsEx.IsValid_drops), "default 1|own 9|True", "hook");
		Equal(Goods.Get(-2).price, 30, "negative key");

		Equal(Goods.Get(8, true), null, "quiet miss");
		Equal(Goods.Get(9), null, "miss");
		Equal(Take(Trace.Log), "error: goods[9] is nil", "log");
	}

	static void UnmaskedRows()
	{
		WorldLv.Touch();
		Take(Trace.Reads);
		Equal(WorldLv.Get(69).world_lv, 69, "a row that stores nothing");
		Equal(Take(Trace.Reads), "open_time|SystemLv_exp|world_lv", "every field is read");
		Equal(WorldLv.Get(0), null, "key 0, which is not even looked up");
	}

	static void NoCache()
	{
		Equal(GoodsPlain.Get(7) == GoodsPlain.Get(7), false, "a new record each time");
		Equal(Line(GoodsPlain.CacheAll(), GoodsPlain.Sweep(true)), "0|0", "nothing to fill or sweep");
		Equal(Line(GoodsPlain.GetKeys(Descending), GoodsPlain.GetKeys()), "7 3 0 -2|-2 0 3 7", "keys");
	}

	static void CacheByKey()
	{
		GoodsCached first = GoodsCached.Get(7);
		Equal(GoodsCached.Get(7), first, "cached");
		Equal(Line(GoodsCached.GetKeys(Descending), GoodsCached.GetKeys()), "7 3 0 -2|7 3 0 -2", "first order");
		Equal(Line(GoodsCached.CacheAll(), GoodsCached.idCacheData.Argument), "4|30", "CacheAll");
		Equal(GoodsCached.Get(7) == first, false, "CacheAll reads anew");
		Equal(Line(GoodsCached.GetKeys(Descending), GoodsCached.GetKeys()), "7 3 0 -2|-2 0 3 7", "sorted copy");

		Equal(Line(GoodsCached.Unload(), GoodsCached.IsLoaded(), GoodsCached.Get(3).Name), "True|False|axe", "Unload");
		Equal(GoodsCached.CacheAll(), 0, "CacheAll without the dataset");
		Equal(Line(GoodsCached.EnsureLoaded(), GoodsCached.GetKeys()), "True|-2 0 3 7", "loaded again");
		GoodsCached.Get(7);
		Equal(Line(GoodsCached.Reload(), GoodsCached.idCacheData.Count), "True|0", "Reload");

		GoodsSwept.CacheAll();
		Equal(Line(GoodsSwept.idCacheData.Argument, GoodsSwept.Sweep(), GoodsSwept.Sweep(true)), "30|0|4", "Sweep");
	}

	static void CacheByName()
	{
		const string Repeated = "warning: Database.GoodsNamedWithId: Name key axe already exists!";
		Equal(GoodsNamedWithId.Get("axe"), null, "a name is known only once its row was read");
		foreach (int key in new[] { 7, 3, 0 }) GoodsNamedWithId.Get(key);
		Equal(Line(GoodsNamedWithId.Get("axe").id, GoodsNamedWithId.Get("")), "7|", "the first row keeps it");
		Equal(Take(Trace.Log), Repeated, "log of Get");

		GoodsNamedWithId.CacheAll();
		Equal(Line(GoodsNamedWithId.Get("axe").id, GoodsNamedWithId.Get("bow").id), "3|-2", "after CacheAll");
		Equal(Take(Trace.Log), Repeated, "log of CacheAll");
	}

	static void Unloading()
	{
		Goods.Reload();
		db.Reload("world_lv");
		Equal(Private(typeof(Goods), "__masked"), true, "after another dataset went");
		Goods.Unload();
		Equal(Line(Private(typeof(Goods), "__masked"), Private(typeof(Goods), "__default")), "False|", "after its own");
	}

	// This reader has no `drops`, so the masks would send it to the wrong fields.
	static void HashMismatch()
	{
		db.Unload("goods");
		Outdated axe = Outdated.Get(7);
		Equal(Line(axe.Name, axe.price, axe.weight), "axe|10|2.5", "row");
		string line = String.Format(
			"file: Database goods version mismatch, reader = 0x{0:x8}, data = 0x{1:x8}, masked = True ",
			Private(typeof(Outdated), "VersionHash"), Private(typeof(Goods), "VersionHash"));
		Equal(Take(Trace.Log), line, "log of the first load");
		Outdated.Load();
		Outdated.Reload();
		Equal(Take(Trace.Log), line, "log of Load and Reload");
	}

	// The file's hash is 0, which is no cause for a log line.
	static void TextKeys()
	{
		Equal(Line(WordsPlain.Get("sea").size, WordsPlain.Get("0").size), "3|1", "rows");
		Equal(Line(WordsCached.GetKeys(), WordsSwept.CacheAll(), WordsSwept.GetKeys()), "0 sea|2|0 sea", "keys");
	}

	static void AwkwardNames()
	{
		Awkward row = Awkward.Get(1);
		Equal(Line(row.id, row.id_, row.@class, row.Load__, row.Load_, row.Awkward_, row.max_hp, row._2nd),
			"1|11|12|13|14|15|16|17", "properties");
		Equal(Line(row.ids, row.x, row.m_x, row.get_x_, row.Dataset_, row.a_b), "18|19|20|21|text|22", "properties");
		Equal(@lock.Get(1).id, 11, "a field keeps the name id where the key is not held");
	}

	// Compares every property of every record with what the row reads in Lua.
	static void ShippedReader(Type reader, string name)
	{
		Lua L = db.GetLuaState();
		db.PushDataset(name);
		L.GetMetaTable(-1);
		Equal(Private(reader, "VersionHash"), Convert.ToInt32(L.Field(-1, "__hash")), name + " hash");
		var scalars = new List<string>();
		L.PushField(-1, "__default");
		L.ForEach(field => { if (!L.IsTable(-1)) scalars.Add((string)field); });
		L.Top = 0;

		foreach (int key in db.GetDatasetIKeys(name, true, null))
		{
			object record = reader.GetMethod("Get").Invoke(null, new object[] { key, false });
			int row = db.PushDatasetValue(name, key);
			foreach (string field in scalars)
			{
				object actual = reader.GetProperty(field).GetValue(record);
				object expected = L.Field(row, field);
				if (expected is double)
				{
					if (actual is int) actual = (double)(int)actual;
					else expected = (float)(double)expected;
				}
				else if (((string)expected).StartsWith("@") || ((string)actual).StartsWith(Dataset.Localized))
				{
					expected = Dataset.Localized + expected;
				}
				Equal(actual, expected, name + "[" + key + "]." + field);
			}
			L.Top -= 1;
			Trace.Reads.Clear();
		}
	}

	static void ShippedReaders(string folder)
	{
		var readers = Assembly.GetExecutingAssembly().GetTypes()
			.Where(type => type.GetProperty("DbName") != null)
			.ToLookup(type => (string)Private(type, "DBName"));
		foreach (string name in Directory.GetFiles(folder).Select(Path.GetFileNameWithoutExtension))
		{
			Type reader = readers[name].Single();
			reader.GetMethod("Touch").Invoke(null, null);
			ShippedReader(reader, name);
		}
	}

	static void Main(string[] folders)
	{
		System.Threading.Thread.CurrentThread.CurrentCulture = System.Globalization.CultureInfo.InvariantCulture;
		LuaDatabase.Folder = folders[0];
		foreach (Action check in new Action[] {
			MaskedRows, UnmaskedRows, NoCache, CacheByKey, CacheByName, Unloading, HashMismatch, TextKeys,
			AwkwardNames, () => ShippedReaders(folders[1]) })
		{
			check();
			Equal(Line(db.GetLuaTop(), Take(Trace.Log)), "0|", "stack and log after " + check.Method.Name);
		}
	}
}
