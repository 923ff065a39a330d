/*
 * Fills the product lists and department fields of the service-product screens, and runs the
 * manufacturer, brand, equipment type and class cascade. The cascade keeps its state in the
 * widgets: a choice writes a code into its label, and the next step reads that label back as a
 * number to narrow its query. The choices therefore have to run from the top level down, and a
 * higher choice empties the groups under it. criarCascata builds the controls and hands them to
 * the cascade but connects no events, so the screen calls the escolher methods itself.
 */
#include "CascataProduto.h"

#include "registers/comum/classificacao.h"

#include "core/consultas.h"
#include "services/combos.h"

#include "platform/mensagem.h"
#include "platform/texto.h"

using namespace plataforma;

namespace registers {

namespace {

// Replaces the entries and leaves the text empty, so that no entry counts as chosen until the user
// picks one.
void listar(CascataProduto::Combo& combo, const QStringList& itens)
{
    combo.Clear();
    for (const QString& i : itens) combo.AddItem(i);
    combo.setTextValue({});
}

std::optional<long long> numero(const CascataProduto::Rotulo* r)
{
    return texto::lerInteiro(r->text());
}

// A named control of `tela` inside `pai`, geometry in twips (none: hidden).
template <class T>
T* controle(ui::Form& tela, QWidget* pai, const char* nome, int esquerda, int topo, int largura, int altura)
{
    // The Qt parent owns the control and deletes it; callers keep plain pointers.
    T* c = new T(pai);
    c->setObjectName(QString::fromLatin1(nome));
    if (largura > 0) c->setGeometry(ui::px(esquerda), ui::px(topo), ui::px(largura), ui::px(altura));
    else c->hide();
    tela.registrarControle(c);
    return c;
}

}  // namespace

void listaFixa(CascataProduto::Combo& combo, std::initializer_list<const char*> itens, const char* texto)
{
    combo.Clear();
    for (const char* i : itens) combo.AddItem(QString::fromUtf8(i));
    // Null and "" differ here: null leaves the combo's text alone, while "" would set it to empty.
    if (texto) combo.setTextValue(QString::fromUtf8(texto));
}

// Dereferences the fourteen combos without a check, so the screen must have set them all before
// the call. Default texts are set after their list is loaded.
void ListasProduto::carregar() const
{
    services::CARREGAR_COMBO_FILTRO_TEXTO(*CMBNOME_DEPTO, "sis_rs_empresa_diretoria_depto", "NOME_DEPTO", "SEL_SERV",
                                          "S");
    services::CARREGAR_COMBO_TABELA(*CMBPARTN, "SIS_PRODUTO_PARTN", "PARTN");
    services::CARREGAR_COMBO_TABELA(*CMBFABRICANTE, "SIS_PRODUTO_FABR", "FABRICANTE");
    services::CARREGAR_COMBO_TABELA(*CMBMODELO, "SIS_PRODUTO_FABR_MARCA_MODE", "NOME_MODELO");
    services::CARREGAR_COMBO_TABELA(*CMBEQUIPAMENTO, "SIS_PRODUTO_SERVICO_EQP", "NOME_EQP");
    services::CARREGAR_COMBO_TABELA(*CMBCOR, "ZTR_COR", "NOME_COR");
    listaFixa(*CMBFOTO, {"SIM", "NÃO"});
    listaFixa(*CMBDEVOLUCAOMATERIAL, {"NORMAL", "RESTRITO"}, "RESTRITO");
    services::CARREGAR_COMBO_TABELA(*CMBCAIXA, "derec_embalagem_produto", "NOME_EMBALAGEM");
    services::CARREGAR_COMBO_TABELA(*CMBORIGEMPRODUTO, "FISCALZTR_ORIGEM", "ORIGEM_MERCADORIA");
    services::CARREGAR_COMBO_TABELA(*CMBTIPOITEM, "FISCALZTR_SPED_TIPOITEM", "TIPO_ITEM");
    CMBTIPOITEM->setTextValue(QStringLiteral("09 – Serviços"));
    services::CARREGAR_COMBO_TABELA(*CMBCODPOSE, "FISCALZTR_SPED_CODPOSSE", "NOME_POSSE");
    services::CARREGAR_COMBO_TABELA(*CMBUNIDADE_TRIB, "fiscalztr_unidade_tributaria", "NOME_uTRIBUTARIA");
    CMBUNIDADE_TRIB->setTextValue("PECA/PRODUTO");
    services::CARREGAR_COMBO_TABELA(*CMBUNIDADE, "fiscalztr_unidade_comercial", "NOME_uCOMERCIAL");
    CMBUNIDADE->setTextValue("PECA/PRODUTO");
}

void escolherDepartamento(CascataProduto::Combo* CMBNOME_DEPTO, CascataProduto::Rotulo* LBLcDepto,
                          CascataProduto::Combo* CMBNOME_SETOR, CascataProduto::Rotulo* LBLcSetor)
{
    // The old sector belongs to the department chosen before, so its code goes first. The
    // department's code must be written before the sector list is loaded, because that query
    // filters by the label.
    LBLcSetor->clear();
    codigoPorTexto(CMBNOME_DEPTO, "sis_rs_empresa_diretoria_depto", "NOME_DEPTO", "cDepto", LBLcDepto);
    services::CARREGAR_COMBO_FILTRO_NUMERO(*CMBNOME_SETOR, "sis_rs_empresa_diretoria_depto_setor", "NOME_SETOR",
                                           "cDepto", *LBLcDepto);
}

QString textoDevolucao(const QString& regra)
{
    return regra == QLatin1String("NORMAL") ? QStringLiteral("PERMITE DEVOLUÇÃO POR TEMPO")
                                            : QStringLiteral("PERMITE CONTROLAR A DEVOLUÇÃO DA MESMA PEÇA");
}

void codigoPorTexto(CascataProduto::Combo* combo, const char* tabela, const char* campoTexto, const char* campoCodigo,
                    CascataProduto::Rotulo* rotulo)
{
    // The label keeps the code it had; it is not emptied.
    if (combo->text().isEmpty()) return;
    rotulo->setText(QString::number(core::BUSCAR_CODIGO_POR_TEXTO(combo, tabela, campoTexto, campoCodigo)));
}

CascataProduto::Grupo& CascataProduto::grupo(Nivel nivel)
{
    switch (nivel) {
        case Nivel::Marca:
            return marca;
        case Nivel::Equipamento:
            return equipamento;
        case Nivel::Classe:
            return classe;
        case Nivel::Modelo:
            break;
    }
    // Modelo leaves the switch to end here, so the function returns a group on every path.
    return modelo;
}

// Emptying the code matters as much as hiding it: later steps read the labels, and a leftover code
// would narrow a query by an abandoned choice.
void CascataProduto::ocultar(Nivel nivel)
{
    Grupo& g = grupo(nivel);
    g.titulo->hide();
    g.combo->hide();
    g.codigo->hide();
    g.combo->setTextValue({});
    g.codigo->clear();
}

// Changes visibility only; the caller fills the combo, and the code stays as it was.
void CascataProduto::mostrar(Nivel nivel)
{
    Grupo& g = grupo(nivel);
    g.titulo->show();
    g.combo->show();
    g.codigo->show();
}

void CascataProduto::escolherFabricante()
{
    // Done before the lookup, so that an unknown manufacturer leaves no lower group from the
    // previous choice.
    for (Nivel n : {Nivel::Marca, Nivel::Equipamento, Nivel::Classe, Nivel::Modelo}) ocultar(n);
    if (const auto f = BUSCAR_FABRICANTE(CMBFABRICANTE->text())) {
        LBLcFABR->setText(QString::number(f->CFABR));
        LBLIDF->setText(f->IDFABR);
        LBLcFABR->show();
    } else {
        LBLcFABR->clear();
    }
    if (LBLcFABR->text().isEmpty()) return;
    mostrar(Nivel::Marca);
    // Past the check above, the label holds the number just written, so the optional has a value
    // to dereference.
    const QStringList marcas = LISTAR_MARCAS_FABRICANTE(*numero(LBLcFABR));
    listar(*marca.combo, marcas);
    // The group was shown before its list was known; with nothing to offer it is hidden again and
    // the user is told what to register.
    if (marcas.isEmpty()) {
        ocultar(Nivel::Marca);
        ui::mensagem("POR FAVOR CADASTRE MARCAS RELACIONADAS A ESTE FABRICANTE EM CADASTRO DE FABRICANTES MARCA");
    }
}

void CascataProduto::escolherMarca()
{
    const auto fabricante = numero(LBLcFABR);
    const auto cmar = fabricante ? BUSCAR_MARCA(marca.combo->text(), *fabricante) : std::nullopt;
    // Writing "0" rather than an empty text keeps the label numeric for the dereference below. A
    // brand not found thus does not stop the step: the equipment types are queried for brand 0.
    marca.codigo->setText(QString::number(cmar.value_or(0)));
    for (Nivel n : {Nivel::Equipamento, Nivel::Classe, Nivel::Modelo}) ocultar(n);
    mostrar(Nivel::Equipamento);
    const QStringList tipos = LISTAR_EQUIPAMENTOS_MARCA(*numero(marca.codigo));
    listar(*equipamento.combo, tipos);
    if (tipos.isEmpty()) {
        ocultar(Nivel::Equipamento);
        ui::mensagem(
            QStringLiteral("POR FAVOR CADASTRE RELAÇÃO DE EQUIPAMENTOS , RELACIONADAS A ESTE FABRICANTE/MARCA "));
    }
}

void CascataProduto::escolherEquipamento()
{
    ocultar(Nivel::Classe);
    ocultar(Nivel::Modelo);
    // Looked up by name alone, unlike the brand and the class, which also need the code of the
    // level above.
    const auto eqp = BUSCAR_EQUIPAMENTO(equipamento.combo->text());
    equipamento.codigo->setText(eqp ? QString::number(*eqp) : QString());
    // An unknown type ends here without a message, its code empty rather than "0" and the class
    // and model groups hidden.
    if (!eqp) return;
    mostrar(Nivel::Classe);
    const QStringList classes = LISTAR_CLASSES_EQUIPAMENTO(*eqp);
    listar(*classe.combo, classes);
    if (classes.isEmpty()) {
        ocultar(Nivel::Classe);
        ui::mensagem("POR FAVOR CADASTRE CLASSE DE EQUIPAMENTO-SUBCOMODITE , RELACIONADAS A ESTE EQUIPAMENTO");
    }
}

void CascataProduto::escolherClasse()
{
    const auto eqp = numero(equipamento.codigo);
    // Without a type code there is no query, and the class code becomes "0".
    const auto clprod = eqp ? BUSCAR_CLASSE(classe.combo->text(), *eqp) : std::nullopt;
    classe.codigo->setText(QString::number(clprod.value_or(0)));
    // The cascade ends at the class: none of the four choices shows the model group or fills its
    // list.
    ocultar(Nivel::Modelo);
}

void ControlesCascata::criarCascata(ui::Form& tela, QWidget* moldura, const Leiaute& l)
{
    using ui::Combo;
    using ui::Rotulo;
    // Holds the addresses of the member pointers, so that the loop can store the controls it
    // creates in them.
    const struct {
        Rotulo** titulo;
        const char *nomeTitulo, *legenda;
        Combo** combo;
        const char* nomeCombo;
        Rotulo** codigo;
        const char* nomeCodigo;
    } niveis[] = {
        {&LBLMFABRICANTE, "LBLMFABRICANTE", "FABRICANTE", &CMBFABRICANTE, "CMBFABRICANTE", &LBLcFABR, "LBLcFABR"},
        {&LBLMMARCA, "LBLMMARCA", "MARCA .:", &CMBMARCA, "CMBMARCA", &LBLcMAR, "LBLcMAR"},
        {&LBLMEQP, "LBLMEQP", "TIPO EQUIPAMENTO-COMMODITY", &CMBEQUIPAMENTO, "CMBEQUIPAMENTO", &LBLEQP, "LBLEQP"},
        {&LBLMCLASSE, "LBLMCLASSE", "CLASSE PRODUTO-SUBCOMMODITY", &CMBCLASSE, "CMBCLASSE", &LBLCLPROD, "LBLCLPROD"},
        {&LBLMMODELO, "LBLMMODELO", "MODELO", &CMBMODELO, "CMBMODELO", &LBLcMODE, "LBLcMODE"},
    };
    // With topo 300 and passo 900, the brand's caption stands at 1200, its combo at 1485 and its
    // code at 1520. A group reaches 615 twips below its caption's top (285 + 330), so a smaller
    // passo would make groups overlap.
    int topo = l.topo;
    for (const auto& n : niveis) {
        *n.titulo = controle<Rotulo>(tela, moldura, n.nomeTitulo, 120, topo, l.largura, 285);
        (*n.titulo)->setText(QString::fromUtf8(n.legenda));
        *n.combo = controle<Combo>(tela, moldura, n.nomeCombo, 120, topo + 285, l.largura, 330);
        *n.codigo = controle<Rotulo>(tela, moldura, n.nomeCodigo, l.esquerdaCodigo, topo + 320, l.larguraCodigo, 285);
        topo += l.passo;
        // the manufacturer's identifier follows its group
        if (n.combo == &CMBFABRICANTE)
            LBLIDF = controle<Rotulo>(tela, moldura, "LBLIDF", l.esquerdaCodigo, l.topoIdf.value_or(0),
                                      l.topoIdf ? l.larguraCodigo : 0, 285);
    }
    // Copies the pointers, so it must follow the loop that sets them; earlier it would copy nulls.
    // The values go by position, in the order CascataProduto and Grupo declare their fields:
    // caption, combo, code within a group.
    cascata = {CMBFABRICANTE,
               LBLcFABR,
               LBLIDF,
               {LBLMMARCA, CMBMARCA, LBLcMAR},
               {LBLMEQP, CMBEQUIPAMENTO, LBLEQP},
               {LBLMCLASSE, CMBCLASSE, LBLCLPROD},
               {LBLMMODELO, CMBMODELO, LBLcMODE}};
}

}  // namespace registers
